// Placeholder so the platform library has a translation unit until its code lands.
namespace kovara_platform_placeholder { int unused = 0; }
