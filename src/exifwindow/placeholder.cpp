// Placeholder so the exifwindow library has a translation unit until its code lands.
namespace kovara_exifwindow_placeholder { int unused = 0; }
