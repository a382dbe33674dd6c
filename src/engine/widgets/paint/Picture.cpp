/*
 * Finds SVG pictures by name and turns them into textures on demand. Find indexes the folder and
 * reads a picture's source and size when it is first asked for. AtScale then draws that source at
 * a rounded step of scale and keeps the result, so nearby scales share a texture.
 */
#include "engine/widgets/paint/Picture.h"

#include <SDL_image.h>

#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace {

constexpr float StepsPerDoubling = 3;
constexpr float LargestTexture = 2048;

float RootAttribute(std::string_view inSvg, const std::string& inName) {
    // Skips whatever precedes the root tag. Without one the start is the end of the text, where
    // substr gives nothing instead of throwing.
    const size_t start = std::min(inSvg.find("<svg"), inSvg.size());
    const std::string_view tag = inSvg.substr(start, inSvg.find('>', start) - start);
    // The leading space keeps "width" from matching "stroke-width". The 3 added below skips that
    // space, the equals sign and the quote.
    const size_t at = tag.find(" " + inName + "=\"");
    if (at == tag.npos) return 0;
    const std::string_view rest = tag.substr(at + inName.size() + 3);
    return Text::ToFloat(rest.substr(0, rest.find('"'))).value_or(0);
}

}  // namespace

Picture* Picture::Find(std::string_view inName) {
    // Pictures are kept by file and never dropped, so that a sprite's stays valid; the index by name follows the
    // assets folder, which a launch may point elsewhere.
    static std::map<std::string, Picture> byFile;
    static std::unordered_map<std::string, Picture*> byName;
    static std::optional<std::string> indexedFolder;
    if (indexedFolder != Resources::AssetsFolder()) {
        indexedFolder = Resources::AssetsFolder();
        byName.clear();
        for (const std::string& path : Resources::List("Sprite/", ".svg")) {
            Picture*& named = byName[Text::Lower(path.substr(path.rfind('/') + 1))];
            if (named) Log::Error("{} has the name of another sprite", path);
            const std::string file = *Resources::Locate(path, ".svg");
            // Map nodes do not move, so this pointer holds as more files are added.
            named = &byFile[file];
            named->file = file;
        }
    }

    const auto found = byName.find(Text::Lower(inName));
    if (found == byName.end()) return nullptr;
    // A size of 0 means not yet read. Read leaves at least 1 by 1 even on failure, so a bad file
    // is read and logged once.
    if (found->second->size == Vec2{0}) found->second->Read();
    return found->second;
}

void Picture::Read() {
    source = Files::Read(file).value_or("");
    size = {RootAttribute(source, "width"), RootAttribute(source, "height")};
    border = RootAttribute(source, "data-border");
    if (size.x >= 1 && size.y >= 1) return;
    Log::Error("{} lacks its width or height", file);
    size = Vec2{1};
}

const Texture& Picture::AtScale(float inScale) {
    // Caps the scale asked for at 2048 pixels on the longer side, so 4 for a side of 512. The
    // inner max keeps the upper bound from dropping below the lower, which std::clamp does not
    // allow.
    const float scale = std::clamp(inScale, 0.05f, std::max(LargestTexture / std::max(size.x, size.y), 0.05f));
    // Rounds up, so textures are mostly shrunk, not stretched: 1.5 gives step 2, a scale of about
    // 1.59. The 0.01 keeps rounding error from lifting an exact 2 from step 3 to 4.
    const int step = int(std::ceil(std::log2(scale) * StepsPerDoubling - 0.01f));
    const auto [entry, isNew] = textures.try_emplace(step);
    Texture& texture = entry->second;
    if (!isNew) return texture;

    const Vec2i wanted = glm::max(Vec2i(glm::round(size * std::exp2(float(step) / StepsPerDoubling))), 1);
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), int(source.size()));
    SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, wanted.x, wanted.y) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!surface) Log::Error("{} cannot be drawn", file);

    // The reader may round a side up to a last, empty pixel, which a sliced sprite would show as a gap.
    texture.size = surface ? glm::min(Vec2i(surface->w, surface->h), wanted) : Vec2i{1};
    texture.pixels.resize(size_t(texture.size.x * texture.size.y));
    // Row by row, since the surface's rows may be padded. The copy relies on its pixels being laid
    // out as Color32.
    for (int y = 0; surface && y < texture.size.y; ++y)
        std::memcpy(&texture.pixels[size_t(y * texture.size.x)],
                    static_cast<char*>(surface->pixels) + y * surface->pitch, size_t(texture.size.x) * sizeof(Color32));
    SDL_FreeSurface(surface);
    // Multiplies colour by alpha, as Font's pages have it: 200 at alpha 128 becomes 100.
    for (Color32& pixel : texture.pixels)
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = uint8_t(*channel * pixel.a / 255);
    return texture;
}
