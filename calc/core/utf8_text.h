#pragma once

// Texts are UTF-8: a character is a lead byte followed by its continuation bytes.

/// True for a byte that continues a character begun by an earlier byte (10xxxxxx).
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
