#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// Sound and music.
inline constexpr int kOffsetMusicFailed = 132;
inline constexpr int kOffsetNoSoundDevice = 1093;
