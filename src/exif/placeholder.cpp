// Placeholder so the exif library has a translation unit until its code lands.
namespace kovara_exif_placeholder { int unused = 0; }
