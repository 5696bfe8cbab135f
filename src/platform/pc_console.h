// The fixed numbers of the PC console the program is written for: the codes
// its keyboard delivers and the size of its screen.
#pragma once

#include <cstdint>

namespace platform {

// Keys, as read and, where they move the cursor, as written. An extended key
// arrives as ExtendedKey and then its scan code.
inline constexpr char ExtendedKey = 0;
inline constexpr char Backspace = 8;  // written: the cursor one column left, nothing erased
inline constexpr char Tab = 9;
inline constexpr char Enter = 13;  // written: the cursor to the row's first column
inline constexpr char Esc = 27;

// Scan codes, the second half of an extended key.
inline constexpr std::uint8_t ScanF1 = 59;  // F2 to F10 follow it
inline constexpr std::uint8_t ScanHome = 71;
inline constexpr std::uint8_t ScanUp = 72;
inline constexpr std::uint8_t ScanPageUp = 73;
inline constexpr std::uint8_t ScanLeft = 75;
inline constexpr std::uint8_t ScanRight = 77;
inline constexpr std::uint8_t ScanEnd = 79;
inline constexpr std::uint8_t ScanDown = 80;
inline constexpr std::uint8_t ScanPageDown = 81;
inline constexpr std::uint8_t ScanInsert = 82;
inline constexpr std::uint8_t ScanDelete = 83;
inline constexpr std::uint8_t ScanF11 = 133;
inline constexpr std::uint8_t ScanF12 = 134;

inline constexpr int ScreenWidth = 80;
inline constexpr int ScreenHeight = 25;

}  // namespace platform
