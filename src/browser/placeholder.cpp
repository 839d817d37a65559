// Placeholder so the browser library has a translation unit until its code lands.
namespace kovara_browser_placeholder { int unused = 0; }
