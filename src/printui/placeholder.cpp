// Keeps the library buildable while it has no sources of its own.
namespace kovara_printui_placeholder { int unused = 0; }
