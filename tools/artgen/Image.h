#pragma once
// A floating-point RGBA picture that the painters fill pixel by pixel. Colours are straight (not
// premultiplied) and run from 0 to 1; `Blend` composites with the usual "over" rule, so a painter can
// stack a shadow, a face and a mark in the order a viewer sees them.
#include <cstddef>
#include <vector>

namespace artgen {

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

Colour Mix(Colour from, Colour to, float t);
Colour Scaled(Colour c, float brightness);  // multiplies the colour channels, keeps alpha
Colour WithAlpha(Colour c, float alpha);
Colour Hex(unsigned rgb, float alpha = 1);  // 0xRRGGBB

class Image {
  public:
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Colour& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void Set(int x, int y, Colour c) { pixels_[static_cast<std::size_t>(y) * width_ + x] = c; }
    void Blend(int x, int y, Colour c);                 // c over the pixel
    void Draw(const Image& top, int left, int topRow);  // another picture over this one

    // A soft copy: every channel blurred with three box passes (close to a Gaussian of `radius`).
    Image Blurred(int radius) const;

  private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace artgen
