/*
 * Packs a colour into one integer with red in the lowest byte, and unpacks it again.
 */
#pragma once

#include <cstdint>

// A colour as the old Windows way of writing it: 0x00BBGGRR.
class TColor {
 public:
  // Each component keeps only its low 8 bits: (255, 128, 0) packs to 0x000080FF, and 256 would
  // become 0.
  constexpr TColor(int red, int green, int blue)
      : Raw(static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
            static_cast<uint32_t>(blue & 0xFF) << 16) {}
  // Clearing the top byte lets equality compare the colour alone.
  constexpr explicit TColor(uint32_t raw) : Raw(raw & 0x00FFFFFFu) {}

  constexpr uint32_t Value() const { return Raw; }
  constexpr int Red() const { return static_cast<int>(Raw & 0xFF); }
  constexpr int Green() const { return static_cast<int>((Raw >> 8) & 0xFF); }
  constexpr int Blue() const { return static_cast<int>((Raw >> 16) & 0xFF); }

  constexpr bool operator==(const TColor& other) const { return Raw == other.Raw; }

  static const TColor Black;
  static const TColor White;
  static const TColor LtGray;

 private:
  uint32_t Raw;
};

// Defined out here because the class is incomplete inside its own body.
inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::White{255, 255, 255};
inline constexpr TColor TColor::LtGray{192, 192, 192};
