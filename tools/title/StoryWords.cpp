// The words of the story's pictures as the screen shows them, for tests that look on
// a screenshot for each name where a person would read it.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

namespace placeholder
{
namespace
{
const Sequence* FindSequence(const std::vector<Animation>& animations, const std::string& animation,
                             const std::string& sequence)
{
    for (const Animation& candidate : animations)
        if (candidate.name == animation)
            for (const Sequence& found : candidate.sequences)
                if (found.name == sequence)
                    return &found;
    return nullptr;
}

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

std::vector<ShownWords> StoryWords(const std::string& animation, const std::string& sequence, uint32_t frame)
{
    std::vector<Animation> animations = ClickablesAnimations();
    for (const auto& part :
         {QuillaAnimations(), FamilyAnimations(), KitchenAnimations(), RoomsAnimations(), DayCycleAnimations()})
        animations.insert(animations.end(), part.begin(), part.end());
    const Sequence* found = FindSequence(animations, animation, sequence);
    std::vector<ShownWords> words;
    if (found == nullptr || frame >= found->frames)
        return words;
    const std::vector<uint32_t> pixels = StoredFrame(*found, frame);
    for (const FrameWords& box : WordsOnFrame(*found, frame))
        words.push_back({box.text, found->left + box.left, found->top + box.top, Cut(pixels, found->width, box)});
    return words;
}
} // namespace placeholder
