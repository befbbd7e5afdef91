#pragma once

// Window geometry speaks twips: 1440 to the inch, 15 to a screen pixel (96 dots per inch,
// fixed, so that every machine gets the same numbers).
constexpr int TwipsPerPixel = 15;
constexpr int TwipsPerInch = 1440;

constexpr int twipsToPixels(int twips)
{
    // Round to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
