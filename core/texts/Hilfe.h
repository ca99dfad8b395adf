#pragma once

// Named offsets into the string tables (res/strings_de.inc; the English table uses the same
// offsets). A new text gets its constant in the header of its area.

// The help window. %1 is the words looked for, an address or a page.
inline constexpr int kOffsetHelpFailed = 600;
inline constexpr int kOffsetHelpTitle = 601;
inline constexpr int kOffsetHelpContents = 602;
inline constexpr int kOffsetHelpBack = 603;
inline constexpr int kOffsetHelpForward = 604;
inline constexpr int kOffsetHelpSearchField = 605;
inline constexpr int kOffsetHelpFound = 606;
inline constexpr int kOffsetHelpNothingFound = 607;
inline constexpr int kOffsetHelpOpenInBrowser = 608;
inline constexpr int kOffsetHelpRefused = 609;
inline constexpr int kOffsetHelpPageMissing = 610;
inline constexpr int kOffsetHelpBrowserFailed = 611;
