// The words of the title's pictures as the screen shows them, for tests that look on
// a screenshot for each name where a person would read it.
#include "tools/title/DressUpArt.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

namespace placeholder
{
namespace
{
// The frame's pixels inside the box, rows top first.
StoredPicture Cut(const std::vector<uint32_t>& frame, uint32_t frameWidth, const FrameWords& box)
{
    StoredPicture picture;
    picture.width = static_cast<uint32_t>(box.right - box.left + 1);
    picture.height = static_cast<uint32_t>(box.bottom - box.top + 1);
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
        {
            const uint32_t pixel = frame[static_cast<size_t>(y) * frameWidth + static_cast<size_t>(x)];
            picture.rgba.push_back((pixel & 0xFFu) == 0 ? 0u : pixel);
        }
    return picture;
}

} // namespace

std::vector<Animation> StoryAnimations()
{
    std::vector<Animation> animations = ClickablesAnimations();
    for (const auto& part :
         {QuillaAnimations(), FamilyAnimations(), KitchenAnimations(), RoomsAnimations(), DayCycleAnimations()})
        animations.insert(animations.end(), part.begin(), part.end());
    return animations;
}

std::vector<ShownWords> StoryWords(const std::string& animation, const std::string& sequence, uint32_t frame)
{
    const std::vector<Animation> animations = StoryAnimations();
    const Sequence* found = FindSequence(animations, animation, sequence);
    std::vector<ShownWords> words;
    if (found == nullptr || frame >= found->frames)
        return words;
    const std::vector<uint32_t> pixels = StoredFrame(*found, frame);
    for (const FrameWords& box : WordsOnFrame(*found, frame))
        words.push_back({box.text, found->left + box.left, found->top + box.top, Cut(pixels, found->width, box)});
    return words;
}

std::vector<ShownWords> TitleLettering(const std::string& animation, const std::string& sequence, uint32_t frame)
{
    // Only the part that holds the animation is built: each part is a list of drawers.
    std::vector<Animation> animations;
    for (const auto& part : {DressUpAnimations(), SurfingAnimations(), ShellAnimations()})
        for (const Animation& candidate : part)
            if (candidate.name == animation)
                animations.push_back(candidate);
    if (animations.empty())
        animations = StoryAnimations();
    const Sequence* found = FindSequence(animations, animation, sequence);
    std::vector<ShownWords> words;
    if (found == nullptr || frame >= found->frames)
        return words;
    const std::vector<uint32_t> pixels = StoredFrame(*found, frame);
    for (const FrameLettering& text : LetteringOnFrame(*found, frame))
        words.push_back({text.box.text, found->left + text.box.left, found->top + text.box.top,
                         Cut(pixels, found->width, text.box), text.capital, text.widthShare, text.cut});
    return words;
}
} // namespace placeholder
