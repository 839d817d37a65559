// Placeholder so the print library has a translation unit until its code lands.
namespace kovara_print_placeholder { int unused = 0; }
