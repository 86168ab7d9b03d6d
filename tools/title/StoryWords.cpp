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
    // Box bounds are inclusive on both sides, so a box from left 10 to right 12 gives a width of
    // 3; the height is found the same way.
    picture.width = static_cast<uint32_t>(box.right - box.left + 1);
    picture.height = static_cast<uint32_t>(box.bottom - box.top + 1);
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
        {
            const uint32_t pixel = frame[static_cast<size_t>(y) * frameWidth + static_cast<size_t>(x)];
            // A pixel whose low byte is zero is stored as 0, so every see-through pixel compares
            // equal whatever colour bits it carries.
            picture.rgba.push_back((pixel & 0xFFu) == 0 ? 0u : pixel);
        }
    return picture;
}

} // namespace

std::vector<Animation> StoryAnimations()
{
    // Clickables come first, then each listed part in turn, so lookups that scan this list in
    // order meet those names first.
    std::vector<Animation> animations = ClickablesAnimations();
    for (const auto& part :
         {QuillaAnimations(), FamilyAnimations(), KitchenAnimations(), RoomsAnimations(), DayCycleAnimations()})
        animations.insert(animations.end(), part.begin(), part.end());
    return animations;
}

namespace
{
// The title's parts, built once: a screen's words are looked up again and again. The
// story's comes last.
const std::vector<std::vector<Animation>>& Parts()
{
    // This is built on the first call only. PartHolding takes the first part that holds a name, so
    // if two parts share a name, the order here decides which one wins.
    static const std::vector<std::vector<Animation>> parts = {
        DressUpAnimations(), SurfingAnimations(), PaintingAnimations(), CookingAnimations(),
        SkatingAnimations(), ShellAnimations(),   StoryAnimations()};
    return parts;
}

// The part of the title that holds the animation (the story's when none does).
const std::vector<Animation>& PartHolding(const std::string& animation)
{
    for (const std::vector<Animation>& part : Parts())
        for (const Animation& candidate : part)
            if (candidate.name == animation)
                return part;
    // An unknown name falls back to the story's part, so the lookups below then find nothing and
    // return their empty result.
    return Parts().back();
}
} // namespace

std::vector<ShownWords> StoryWords(const std::string& animation, const std::string& sequence, uint32_t frame)
{
    // This searches only the story's part, unlike TitleLettering and TitleAnchor, which search
    // whichever part holds the animation.
    const Sequence* found = FindSequence(Parts().back(), animation, sequence);
    std::vector<ShownWords> words;
    if (found == nullptr || frame >= found->frames)
        return words;
    const std::vector<uint32_t> pixels = StoredFrame(*found, frame);
    for (const FrameWords& box : WordsOnFrame(*found, frame))
        words.push_back({box.text, found->left + box.left, found->top + box.top, Cut(pixels, found->width, box)});
    return words;
}

std::vector<std::string> TitleSequences(const std::string& animation)
{
    std::vector<std::string> names;
    // An animation found in no part gives an empty list.
    for (const Animation& found : PartHolding(animation))
        if (found.name == animation)
            for (const Sequence& sequence : found.sequences)
                names.push_back(sequence.name);
    return names;
}

ScreenPoint TitleAnchor(const std::string& animation, const std::string& sequence)
{
    const std::vector<Animation>& animations = PartHolding(animation);
    const Sequence* found = FindSequence(animations, animation, sequence);
    if (found != nullptr)
        for (const Point& point : found->points)
            if (std::string(point.name) == "Origin")
                return {point.x, point.y};
    return {0, 0};
}

std::vector<ShownWords> TitleLettering(const std::string& animation, const std::string& sequence, uint32_t frame)
{
    const std::vector<Animation>& animations = PartHolding(animation);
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
