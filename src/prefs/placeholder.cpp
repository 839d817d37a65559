// Placeholder so the prefs library has a translation unit until its code lands.
namespace kovara_prefs_placeholder { int unused = 0; }
