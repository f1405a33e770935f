// sinora_picgen: exports every picture of artwork/'s catalogue into the folder named on its command
// line: each bitmap as bitmap_<number>.bmp and the icon as icon_<number>.ico, as the program stores
// them; the icon for the desktop's icon theme as icon_<number>_<side>.png at each side named after
// the folder; and, in the folder's page/, what the page shows: each bitmap as bitmap_<number>.png,
// its key colour and the schematic's white ground transparent, the icon at the page's sides and at
// the installed page's, and the maskable icon.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "artwork/catalogue.h"
#include "artwork/pictures.h"
#include "tools/dib_writer.h"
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

bool MakeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        std::fprintf(stderr, "sinora_picgen: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
    return !error;
}

// A bitmap as the page shows it: opaque, but where it holds its key colour, if it has one,
// transparent.
artwork::IconImage ForPage(const artwork::IndexedImage& image, int nKey)
{
    artwork::IconImage page{image, artwork::IndexedImage(image.Width(), image.Height(), 0)};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y) == nKey)
                page.mask.Set(x, y, 1);
    return page;
}

// The palette index that the page's file leaves clear: the key colour, and the schematic's white
// ground, through which the page's face shows as the window's does.
int PageClearIndex(const artwork::Bitmap& bitmap)
{
    return bitmap.eArt == artwork::Art::Schematic ? artwork::std16::kWhite : bitmap.nKey;
}

bool WriteIconPng(const std::filesystem::path& folder, int nSide)
{
    return WriteFile(folder / artwork::IconFileName(nSide),
                     picture_files::EncodePng(artwork::DrawScopeIcon(nSide), artwork::kStandardPalette));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sinora_picgen <output folder> [icon theme side]...\n");
        return 2;
    }
    // Icon files hold sides of 1 to 256 pixels; the icon is drawn from 16 up.
    const std::vector<std::string> themeSides(argv + 2, argv + argc);
    for (const std::string& szSide : themeSides) {
        const int nSide = std::atoi(szSide.c_str());
        if (nSide < 16 || nSide > 256 || std::to_string(nSide) != szSide) {
            std::fprintf(stderr, "sinora_picgen: %s is not an icon side from 16 to 256\n", szSide.c_str());
            return 2;
        }
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path pageFolder = folder / "page";
    if (!MakeFolder(folder) || !MakeFolder(pageFolder))
        return 1;

    bool bOk = true;
    for (const artwork::Bitmap& bitmap : artwork::kBitmaps) {
        const artwork::IndexedImage image = artwork::Draw(bitmap, 1.0);
        const std::string szName = "bitmap_" + std::to_string(bitmap.nNumber);
        bOk = WriteFile(folder / (szName + ".bmp"),
                        picture_files::EncodeBmp(image, bitmap.nBitsPerPixel, bitmap.palette)) && bOk;
        bOk = WriteFile(pageFolder / (szName + ".png"),
                        picture_files::EncodePng(ForPage(image, PageClearIndex(bitmap)), bitmap.palette)) && bOk;
    }

    std::vector<artwork::IconImage> icon;
    for (const int nSide : artwork::kIconSides)
        icon.push_back(artwork::DrawScopeIcon(nSide));
    bOk = WriteFile(folder / ("icon_" + std::to_string(artwork::kIconNumber) + ".ico"), picture_files::EncodeIco(icon)) &&
          bOk;
    for (const std::string& szSide : themeSides)
        bOk = WriteIconPng(folder, std::atoi(szSide.c_str())) && bOk;
    for (const int nSide : artwork::kPageIconSides)
        bOk = WriteIconPng(pageFolder, nSide) && bOk;
    for (const int nSide : artwork::kInstalledIconSides)
        bOk = WriteIconPng(pageFolder, nSide) && bOk;
    bOk = WriteFile(pageFolder / artwork::IconFileName(artwork::kMaskableIconSide, true),
                    picture_files::EncodePng(artwork::DrawMaskableIcon(artwork::kMaskableIconSide),
                                             artwork::kMaskableIconPalette)) &&
          bOk;
    return bOk ? 0 : 1;
}
