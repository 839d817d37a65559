#pragma once
// How an entry of the main-image or thumbnail directory becomes dictionary
// keys. Both directories are decoded by one routine driven by a table each.

#include <QtGlobal>

enum class TagKind {
    FirstShort,     // a SHORT in the value field, stored as an integer
    ShortOrLong,    // SHORT as an integer, LONG as the raw value field
    ValueField,     // the raw value field (positions and lengths)
    Text,           // ASCII text, in the field or at the value position
    Present,        // not decoded: stored as 0 to record the tag
    Rational,       // "<key>A" numerator and "<key>B" denominator
    BitsPerSample,  // "<key>1".."<key>3"
    Strip,          // first strip position or length, also of a list
};

struct TagRule {
    quint16 tag;
    const char* key;
    TagKind kind;
};
