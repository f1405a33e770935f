// sinora_picgen: draws every picture of the program and writes them into the folder named on its
// command line, as bitmap_<number>.bmp and icon_<number>.ico; the icon for desktop themes and the
// page as icon_<number>_<side>.png, drawn afresh at each side; and every bitmap again for the page
// as bitmap_<number>.png, in which the logo's key colour and the schematic's white ground are
// transparent.
#include <array>
#include <span>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tools/dib_writer.h"
#include "tools/palettes.h"
#include "tools/pictures.h"
#include "tools/png_writer.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "sinora_picgen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

std::string BitmapName(int nNumber, const char* szExtension)
{
    return "bitmap_" + std::to_string(nNumber) + szExtension;
}

// A bitmap as the page shows it: opaque, but where it holds nKey, if it has one, transparent.
picgen::IconImage ForPage(const picgen::IndexedImage& image, int nKey)
{
    picgen::IconImage page{image, picgen::IndexedImage(image.Width(), image.Height(), 0)};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y) == nKey)
                page.mask.Set(x, y, 1);
    return page;
}

// Writes a bitmap as .bmp for the window and as .png for the page.
bool WriteBitmap(const std::filesystem::path& folder, int nNumber, const picgen::IndexedImage& image,
                 int nBitsPerPixel, std::span<const picgen::Rgb> palette, int nKey = -1)
{
    const bool bBmp = WriteFile(folder / BitmapName(nNumber, ".bmp"), picgen::EncodeBmp(image, nBitsPerPixel, palette));
    const bool bPng = WriteFile(folder / BitmapName(nNumber, ".png"), picgen::EncodePng(ForPage(image, nKey), palette));
    return bBmp && bPng;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sinora_picgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sinora_picgen: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }

    // The page shows the schematic's lines over its face, as the window does: its ground is clear.
    bool bOk = WriteBitmap(folder, IDB_SCHEMATIC, picgen::DrawSchematic(), 4, picgen::kStandardPalette,
                           picgen::std16::kWhite);
    for (const picgen::SwatchBitmap& swatch : picgen::kSwatches)
        bOk = WriteBitmap(folder, swatch.nNumber, picgen::DrawSwatch(swatch.nFill), 4, picgen::kStandardPalette) && bOk;
    const auto logoPalette = picgen::LogoPalette();
    bOk = WriteBitmap(folder, IDB_LOGO, picgen::DrawLogo(), 8, logoPalette, picgen::kLogoKey) && bOk;
    const std::array<picgen::IconImage, 2> icon{picgen::DrawScopeIcon(32), picgen::DrawScopeIcon(16)};
    const std::string szIconName = "icon_" + std::to_string(IDR_MAINFRAME);
    bOk = WriteFile(folder / (szIconName + ".ico"), picgen::EncodeIco(icon)) && bOk;
    // The sizes installed into the desktop's icon theme.
    constexpr std::array<int, 6> kThemeSides{16, 32, 48, 64, 128, 256};
    for (const int nSide : kThemeSides)
        bOk = WriteFile(folder / (szIconName + "_" + std::to_string(nSide) + ".png"),
                        picgen::EncodePng(picgen::DrawScopeIcon(nSide), picgen::kStandardPalette)) &&
              bOk;
    return bOk ? 0 : 1;
}
