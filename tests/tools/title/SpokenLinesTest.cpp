// The placeholder title's spoken lines against the game's own sources and clip tables:
// every voice clip the game names or builds has words (none is left a tone), a question
// the game builds from several clips reads as one sentence, a clip named for a thing
// says it, and a door's line says nothing the activity behind it says first.
#include "game/activities/a1/A1Dialogue.h"
#include "game/activities/a2/A2Dialogue.h"
#include "game/activities/a3/A3Dialogue.h"
#include "game/activities/a4/A4ChopDialogue.h"
#include "game/activities/a4/A4CountDialogue.h"
#include "game/activities/a4/A4Dialogue.h"
#include "game/activities/a4/A4FinalDialogue.h"
#include "game/activities/a4/A4MeasureDialogue.h"
#include "game/activities/a5/A5Dialogue.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/explore/BedtimeNISScene.h"
#include "game/explore/Clickable.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/Kitchen.h"
#include "game/explore/MorningNISScene.h"
#include "game/shell/GameUtil.h"
#include "tools/title/SpokenClips.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace spoken_lines
{
using game::A1Animals::Animals;
using game::Recipes::eIngredient;
using Figure = game::A5Figures::eA5Figures;

// Each clip's words; a clip listed twice fails the test that builds it.
std::map<std::string, std::string> Words()
{
    // A clip name listed twice makes insert return false, so the first words stay in the map and
    // the expectation fails with the name.
    std::map<std::string, std::string> words;
    for (const placeholder::SpokenClip& clip : placeholder::SpokenClips())
        EXPECT_TRUE(words.insert({clip.name, clip.words}).second) << clip.name << " has two lines";
    return words;
}

// N is deduced from the ClipTable the argument is or derives from, so A3Dialogue, A4Dialogue and
// A4MeasureDialogue can be passed directly.
template <int N>
void AddTable(std::vector<std::string>& clips, const game::ClipTable<N>& table)
{
    // Empty slots are skipped, so an unused entry in a table is not counted as a clip the game
    // names.
    for (const std::string& clip : table.m_clips)
        if (!clip.empty())
            clips.push_back(clip);
}

std::vector<std::string> SurfingClips()
{
    const game::A1Dialogue d;
    std::vector<std::string> clips = {d.hint,
                                      d.invalidPress,
                                      d.quillaIntro1,
                                      d.quillaIntro2,
                                      d.smallest,
                                      d.smallestRepeat,
                                      d.largest,
                                      d.largestRepeat,
                                      d.howManyStart,
                                      d.howManyRepeatStart,
                                      d.howManyEnd,
                                      d.moreStart,
                                      d.moreRepeat,
                                      d.moreMiddle,
                                      d.fewerStart,
                                      d.fewerRepeat,
                                      d.fewerMiddle,
                                      d.numberOpeningOne,
                                      d.numberOpeningMany,
                                      d.numberAfterMiddle,
                                      d.numberAfterRepeat,
                                      d.numberBeforeMiddle,
                                      d.numberBeforeRepeat,
                                      d.trickLine1,
                                      d.trickLine2,
                                      d.correct1,
                                      d.correct2,
                                      d.correct3,
                                      d.correct4,
                                      d.wrong1,
                                      d.wrong2,
                                      d.wrong3,
                                      d.wrong4,
                                      d.outro};
    // Each animal gives two clips, its singular and its plural sentence-end form, so this adds
    // ANIMAL_COUNT * 2 names.
    for (il::u32 animal = 0; animal < game::A1Animals::ANIMAL_COUNT; ++animal)
        for (bool plural : {false, true})
            clips.push_back(game::A1Dialogue::GetSoundAnimalEnd(static_cast<Animals>(animal), plural));
    return clips;
}

std::vector<std::string> DressUpClips()
{
    const game::A2Dialogue d;
    std::vector<std::string> clips = {
        d.introNoNewItems,   d.introNewItems,   d.instruction,   d.dressUpHint,    d.pictureHint,  d.doneHint,
        d.findMoreItemsHint, d.firstArrowPress, d.firstPicture,  d.beretComment,   d.spaceSetLine, d.pirateSetLine,
        d.operaSetLine,      d.beachSetLine,    d.circusSetLine, d.doneMoreToFind, d.doneAllFound};
    // Unlike AddTable, this inserts the whole array, so an empty item comment would reach the test
    // as a clip named "".
    clips.insert(clips.end(), std::begin(d.itemComments), std::end(d.itemComments));
    return clips;
}

std::vector<std::string> CookingClips()
{
    std::vector<std::string> clips;
    // The temporary binds to AddTable's const reference and lives until the end of this statement,
    // which is long enough because the strings are copied into clips.
    AddTable(clips, game::A4Dialogue());
    const game::A4MeasureDialogue measure;
    AddTable(clips, measure);
    const game::A4CountDialogue count;
    clips.insert(clips.end(), {count.m_strOpeningLater, count.m_strOpeningFirst, count.m_strYouPut, count.m_strWeNeed,
                               count.m_strFirstPlay, count.m_strDoneReminder, count.m_strCountUpTo,
                               count.m_strCountUpToEnd, count.m_strTryAgain, count.m_strLevel1Reminder});
    clips.insert(clips.end(), std::begin(count.m_strPraise), std::end(count.m_strPraise));
    const game::A4ChopDialogue chop;
    clips.insert(clips.end(), {chop.m_strGreeting, chop.m_strQuestion, chop.m_strReminder, chop.m_strFirstTime,
                               chop.m_strInactivity});
    clips.insert(clips.end(), std::begin(chop.m_strPraise), std::end(chop.m_strPraise));
    const game::A4FinalDialogue finish;
    clips.insert(clips.end(), {finish.m_strPrompt, finish.m_strGreeting});
    // The enum is walked in three ranges. Ingredients up to LAST_COUNTED have singular and plural
    // count endings and a chop clip. Those up to LAST_MEASURED have a measuring clip. The rest
    // have only the final stage's comment.
    for (il::u32 i = game::Recipes::eBanana; i <= game::Recipes::LAST_INGREDIENT; ++i)
    {
        const eIngredient ingredient = static_cast<eIngredient>(i);
        if (i <= game::Recipes::LAST_COUNTED)
            clips.insert(clips.end(), {game::A4CountDialogue::GetEndIngredient(ingredient, false),
                                       game::A4CountDialogue::GetEndIngredient(ingredient, true),
                                       game::A4ChopDialogue::GetIngredientClip(ingredient)});
        else if (i <= game::Recipes::LAST_MEASURED)
            clips.push_back(game::A4MeasureDialogue::GetIngredientClip(ingredient));
        else
            clips.push_back(game::A4FinalDialogue::GetComment(ingredient));
    }
    // The chop stage asks for one to four cuts, so a clip is built for each of those counts.
    for (il::u16 cuts = 1; cuts <= 4; ++cuts)
        clips.push_back(game::A4ChopDialogue::GetCutsClip(cuts));
    return clips;
}

std::vector<std::string> SkatingClips()
{
    const game::A5Dialogue d;
    std::vector<std::string> clips(std::begin(d.clips), std::end(d.clips));
    // Each figure has two clips, the one that names it and the narration that asks for it.
    for (il::u32 i = 0; i < game::A5Figures::Count; ++i)
    {
        clips.push_back(game::A5QuestionManager::FigureClip(static_cast<Figure>(i)));
        clips.push_back(game::A5QuestionManager::FigureNarration(static_cast<Figure>(i)));
    }
    return clips;
}

// The clips the game builds from numbers: the narrator's numbers, the cooking
// stage's questions as A4Count numbers them (from 175 for x pieces, 185 for y of a
// second ingredient, 189 for x in all, 199 for those already in the bowl) and her
// counting of the pieces and the cuts.
std::vector<std::string> NumberedClips()
{
    std::vector<std::string> clips;
    // Numbers 0 to 20 each have a mid-sentence and a sentence-end form: 21 * 2 = 42 clips.
    for (il::u16 n = 0; n <= 20; ++n)
        clips.insert(clips.end(), {game::GameUtil::NumberMiddleInflection(n), game::GameUtil::NumberEndInflection(n)});
    // 175 + n gives three digits, so "QUNA0" + "176" is "QUNA0176", the eight-character shape
    // ClipNameAt expects. This loop covers QUNA0176 to QUNA0185 and QUNA0190 to QUNA0199.
    for (int n = 1; n <= 10; ++n)
        clips.insert(clips.end(), {"QUNA0" + std::to_string(175 + n), "QUNA0" + std::to_string(189 + n),
                                   game::A4ChopDialogue::GetCountClip(static_cast<il::u16>(n))});
    // QUNA0186 to QUNA0189, which fills the gap between the two ranges above.
    for (int n = 1; n <= 4; ++n)
        clips.push_back("QUNA0" + std::to_string(185 + n));
    // QUNA0200 to QUNA0208. With the loops above, every name from QUNA0176 to QUNA0208 is built
    // once.
    for (int n = 1; n <= 9; ++n)
        clips.push_back("QUNA0" + std::to_string(199 + n));
    return clips;
}

// The baby's lines as FamilyMember numbers them: eight with the micro-mod on.
std::vector<std::string> BabyClips()
{
    std::vector<std::string> clips;
    // n stays a single digit, so "QURU000" plus n is always eight characters: QURU0001 to
    // QURU0008.
    for (int n = 1; n <= 8; ++n)
        clips.push_back("QURU000" + std::to_string(n));
    return clips;
}

// The story's lines that the game plays from its tables: the morning's rules of life,
// the bedtime dialogues, the lines the objects' sound markers and the family's stand
// for, and the heroine's remarks on the cat she carries.
std::vector<std::string> StoryTableClips()
{
    std::vector<std::string> clips(std::begin(game::csRulesOfLife), std::end(game::csRulesOfLife));
    // Each bedtime dialogue is its own array, and all of its entries are added.
    for (const auto& dialogue : game::BedtimeNISScenees::CLIPS)
        clips.insert(clips.end(), std::begin(dialogue), std::end(dialogue));
    // Both tables are copied into vectors of the same type so one loop can walk them, and only
    // names starting with "QU" are kept as voice clips. The carried-cat lines below are added
    // unfiltered.
    for (const auto& table : {std::vector<const char*>(std::begin(game::VOs), std::end(game::VOs)),
                              std::vector<const char*>(std::begin(game::SFXs), std::end(game::SFXs))})
        for (const char* name : table)
            if (std::string(name).compare(0, 2, "QU") == 0)
                clips.push_back(name);
    clips.insert(clips.end(), std::begin(game::Kitchen::MoggaCarriedVOs), std::end(game::Kitchen::MoggaCarriedVOs));
    return clips;
}

// Each voice clip with what names it: the source files that quote it, or the helpers
// that build it.
using Namers = std::map<std::string, std::set<std::string>>;

// A set per clip keeps each namer once, and a clip named in several places collects every namer
// for the failure message.
void Add(Namers& named, const std::vector<std::string>& clips, const std::string& namer)
{
    for (const std::string& clip : clips)
        named[clip].insert(namer);
}

// The length of a voice clip's name quoted at text[at] ("QU", two capitals, four
// digits, a letter at most, then "_alt" at most, and the closing quote), 0 for none.
size_t ClipNameAt(const std::string& text, size_t at)
{
    // The bounds check makes any position at or past the end count as no match, so the checks
    // below never index outside text.
    const auto in = [&text](size_t i, char first, char last)
    { return i < text.size() && text[i] >= first && text[i] <= last; };
    // For example, "QUNA0178" passes here because N and A are capitals. "QUit" does not.
    if (text.compare(at, 2, "QU") != 0 || !in(at + 2, 'A', 'Z') || !in(at + 3, 'A', 'Z'))
        return 0;
    size_t end = at + 4;
    // The loop stops at four digits or at the first non-digit. Fewer than four digits returns 0.
    while (end < at + 8 && in(end, '0', '9'))
        ++end;
    if (end != at + 8)
        return 0;
    // An optional single letter of either case follows the digits. A fifth digit is not a letter,
    // so it is left in place and fails the quote check below.
    end += in(end, 'a', 'z') || in(end, 'A', 'Z') ? 1 : 0;
    // end is at most text.size() here, which compare accepts as a start position.
    end += text.compare(end, 4, "_alt") == 0 ? 4 : 0;
    // The length excludes both quotes. For "QUNA0178" followed by a quote it is 8, and for
    // "QUAB0001a_alt" it is 13.
    return end < text.size() && text[end] == '"' ? end - at : 0;
}

// Every voice clip quoted in the sources (comments included) under the folders of the
// source tree.
void AddQuotedClips(Namers& named, const std::filesystem::path& root, const std::vector<const char*>& folders)
{
    for (const char* folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
        {
            // Directories and files other than .cpp and .h are skipped, so only C++ sources are
            // scanned.
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            // Opening in binary mode reads the bytes as they are, with no newline translation on
            // any platform.
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            // The path relative to the source root is what the failure message shows as the clip's
            // namer.
            const std::string source = text.str(), where = entry.path().lexically_relative(root).string();
            // The text is scanned as plain bytes, so names in comments count too. Each search
            // resumes one past the last quote, so a closing quote that is also the next opening
            // one is still found.
            for (size_t quote = source.find("\"QU"); quote != std::string::npos; quote = source.find("\"QU", quote + 1))
                if (const size_t length = ClipNameAt(source, quote + 1))
                    named[source.substr(quote + 1, length)].insert(where);
        }
}

TEST(SpokenLines, EveryVoiceClipTheGameNamesHasWords)
{
    Namers named;
    AddQuotedClips(named, QUILLA_SOURCE_DIR, {"game", "framework"});
    // The scan must find this clip, or else a wrong source root would leave only the built clips
    // checked and the test could pass without reading any source.
    ASSERT_EQ(named.count("QUQU0001"), 1u) << "no clip found quoted under " << QUILLA_SOURCE_DIR;
    Add(named, SurfingClips(), "game::A1Dialogue");
    Add(named, DressUpClips(), "game::A2Dialogue");
    std::vector<std::string> painting;
    AddTable(painting, game::A3Dialogue());
    Add(named, painting, "game::A3Dialogue");
    // Each builder adds its clips under a label, so a failure says whether a clip was quoted in a
    // file or built by a rule.
    Add(named, CookingClips(), "the cooking dialogues' clip rules");
    Add(named, SkatingClips(), "game::A5Dialogue and A5QuestionManager's clip rules");
    Add(named, NumberedClips(), "the number and cooking clip rules");
    Add(named, BabyClips(), "the baby's numbered lines");
    Add(named, StoryTableClips(), "the story's clip tables");
    const std::map<std::string, std::string> words = Words();
    std::string missing;
    size_t count = 0;
    // The map is ordered by name, so missing clips are listed alphabetically. A clip with no entry
    // in Words and one whose words are empty both count as missing.
    for (const auto& clip : named)
    {
        const auto found = words.find(clip.first);
        if (found != words.end() && !found->second.empty())
            continue;
        ++count;
        missing += "\n  " + clip.first + ":";
        for (const std::string& namer : clip.second)
            missing += " " + namer;
    }
    EXPECT_EQ(count, 0u) << "voice clips without words, each with what names it:" << missing;
}

// The clips' words one after another, as a listener hears them.
std::string Sentence(const std::map<std::string, std::string>& words, const std::vector<std::string>& clips)
{
    std::string sentence;
    for (const std::string& clip : clips)
    {
        const auto found = words.find(clip);
        // An unknown clip shows as its name in angle brackets, so a wrong id is visible in the
        // compared sentence.
        const std::string part = found != words.end() ? found->second : "<" + clip + ">";
        // A part starting with a comma joins with no space, so "a" and ", b" read "a, b". For an
        // empty part, part[0] is the string's terminating null, so only a space is added.
        sentence += (sentence.empty() || part[0] == ',' ? "" : " ") + part;
    }
    return sentence;
}

TEST(SpokenLines, AQuestionOfSeveralClipsReadsAsOneSentence)
{
    using game::GameUtil;
    const game::A1Dialogue surf;
    const game::A3Dialogue paint;
    const game::A4CountDialogue count;
    const game::A4ChopDialogue chop;
    const game::A4MeasureDialogue measure;
    const game::A5Dialogue skate;
    // The mid-sentence animal is always the singular form here, so the question's plural must come
    // from the clip's own words.
    const auto mid = [](Animals animal) { return game::A1Dialogue::GetSoundAnimalMid(animal, false); };
    const auto end = game::A1Dialogue::GetSoundAnimalEnd;
    const auto counted = game::A4CountDialogue::GetEndIngredient;
    // Each row holds the clips in the order the game plays them and the sentence a listener should
    // hear.
    const struct
    {
        std::vector<std::string> clips;
        const char* sentence;
    } QUESTIONS[] = {
        {{surf.howManyStart, mid(game::A1Animals::Dolphin), surf.howManyEnd}, "How many dolphins do you see?"},
        {{surf.moreStart, mid(game::A1Animals::SeaLion), surf.moreMiddle, end(game::A1Animals::Pelican, true)},
         "Are there more sea lions or more pelicans"},
        {{surf.numberOpeningOne, GameUtil::NumberMiddleInflection(1), end(game::A1Animals::SeaTurtle, false),
          surf.numberAfterMiddle, GameUtil::NumberEndInflection(1)},
         "If there is 1 sea turtle, which number comes after 1"},
        {{paint.m_clips[game::A3Dialogue::eDotsBefore], GameUtil::NumberMiddleInflection(1),
          paint.m_clips[game::A3Dialogue::eDotsAfterOne]},
         "Find the spaces with 1 dot and paint them."},
        {{paint.m_clips[game::A3Dialogue::eFactHint], GameUtil::NumberMiddleInflection(7),
          paint.m_clips[game::A3Dialogue::eNumeralAfter]},
         "Find the sums that make 7 and paint them."},
        // The counting stage numbers its questions' clips from 175 (x pieces), 185 (y of
        // the second ingredient), 189 (x in all) and 199 (already in the bowl).
        {{"QUNA0178", counted(game::Recipes::eTomato, true)}, "In the bowl, put three tomatoes"},
        {{"QUNA0177", counted(game::Recipes::eApple, true), "QUNA0186", counted(game::Recipes::ePear, false)},
         "In the bowl, put two apples and one pear"},
        {{"QUNA0194", counted(game::Recipes::eOnion, true), "QUNA0201"},
         "The bowl needs five onions and already has two."},
        {{count.m_strCountUpTo, counted(game::Recipes::eCarrot, true), count.m_strCountUpToEnd},
         "Put as many carrots in the bowl as the number on the board."},
        {{count.m_strYouPut, GameUtil::NumberEndInflection(6), count.m_strWeNeed, GameUtil::NumberEndInflection(5)},
         "You put 6 in the bowl, but we need 5"},
        {{chop.m_strQuestion, game::A4ChopDialogue::GetIngredientClip(game::Recipes::eBanana),
          game::A4ChopDialogue::GetCutsClip(3)},
         "Chop the banana and make three cuts."},
        {{measure.m_clips[game::A4MeasureDialogue::eCompareLeadIn],
          measure.m_clips[game::A4MeasureDialogue::eMostScoops],
          game::A4MeasureDialogue::GetIngredientClip(game::Recipes::eBroth)},
         "Which spoon has the most scoops of broth"},
        {{measure.m_clips[game::A4MeasureDialogue::eNeedLeadIn], GameUtil::NumberMiddleInflection(1),
          measure.m_clips[game::A4MeasureDialogue::eOneCup],
          game::A4MeasureDialogue::GetIngredientClip(game::Recipes::eYogurt)},
         "Tap the one that holds 1 cup of yogurt"},
        {{skate[game::A5Dialogue::AskFigure], game::A5QuestionManager::FigureNarration(game::A5Figures::Circle)},
         "Start at point one and trace a circle."},
        {{skate[game::A5Dialogue::SummaryOpening], game::A5QuestionManager::RoseCountClip(3),
          skate[game::A5Dialogue::SummaryRoses]},
         "Quilla caught 3 roses."},
    };
    const std::map<std::string, std::string> words = Words();
    // A missing clip appears as <name> in the joined sentence, so it shows up in the mismatch.
    for (const auto& question : QUESTIONS)
        EXPECT_EQ(Sentence(words, question.clips), question.sentence);
}

// True when the clip's words hold the name, whatever its case.
bool Says(const std::map<std::string, std::string>& words, const std::string& clip, std::string name)
{
    const auto found = words.find(clip);
    if (found == words.end())
        return false;
    // Both texts are lowered through unsigned char, so bytes above 127 do not reach tolower as
    // negative values.
    std::string said = found->second;
    for (std::string* text : {&said, &name})
        for (char& c : *text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // This is a plain substring match, so a stem such as "strawberr" matches both "strawberry" and
    // "strawberries".
    return said.find(name) != std::string::npos;
}

TEST(SpokenLines, AClipNamedForAThingSaysIt)
{
    const std::map<std::string, std::string> words = Words();
    const struct
    {
        Animals animal;
        const char* name;
    } ANIMALS[] = {{game::A1Animals::Pelican, "pelican"},
                   {game::A1Animals::SeaTurtle, "sea turtle"},
                   {game::A1Animals::SeaLion, "sea lion"},
                   {game::A1Animals::SailFish, "sailfish"},
                   {game::A1Animals::Dolphin, "dolphin"}};
    // Each animal is checked in the three forms the questions use: mid-sentence singular, and
    // sentence-end plural and singular.
    for (const auto& row : ANIMALS)
        for (const std::string& clip : {game::A1Dialogue::GetSoundAnimalMid(row.animal, false),
                                        game::A1Dialogue::GetSoundAnimalEnd(row.animal, true),
                                        game::A1Dialogue::GetSoundAnimalEnd(row.animal, false)})
            EXPECT_TRUE(Says(words, clip, row.name)) << clip << " should say " << row.name;

    // Each ingredient by the stem its singular and plural share.
    const char* const INGREDIENTS[] = {
        "",         "banana",   "apple",    "orange",        "pear",         "pineapple", "strawberr",       "onion",
        "mushroom", "sausage",  "tomato",   "anchov",        "carrot",       "celery",    "broccoli",        "potato",
        "pepper",   "cucumber", "blueberr", "yogurt",        "tomato sauce", "broth",     "salad dressing",  "lemon",
        "salt",     "pepper",   "mango",    "peanut butter", "cotton candy", "bubblegum", "peppermint stick"};
    // GetPraise is called on an instance, unlike the static clip helpers, so the measuring
    // dialogue is built once for the loop.
    const game::A4MeasureDialogue measure;
    for (il::u32 i = game::Recipes::eBanana; i <= game::Recipes::LAST_INGREDIENT; ++i)
    {
        const eIngredient ingredient = static_cast<eIngredient>(i);
        std::vector<std::string> clips;
        // INGREDIENTS is indexed by the enum's value, so its order must follow eIngredient. The
        // same range split as in CookingClips decides which clips each ingredient has.
        if (i <= game::Recipes::LAST_COUNTED)
            clips = {game::A4CountDialogue::GetEndIngredient(ingredient, false),
                     game::A4CountDialogue::GetEndIngredient(ingredient, true),
                     game::A4ChopDialogue::GetIngredientClip(ingredient)};
        else if (i <= game::Recipes::LAST_MEASURED)
            clips = {game::A4MeasureDialogue::GetIngredientClip(ingredient), measure.GetPraise(ingredient)};
        else
            clips = {game::A4FinalDialogue::GetComment(ingredient)};
        for (const std::string& clip : clips)
            EXPECT_TRUE(Says(words, clip, INGREDIENTS[i])) << clip << " should say " << INGREDIENTS[i];
    }

    const char* const FIGURES[] = {"straight line", "crossing lines", "squiggly line", "number one", "number two",
                                   "number three",  "number four",    "number five",   "number six", "number seven",
                                   "number eight",  "number nine",    "circle",        "square",     "pentagon",
                                   "hexagon",       "diamond",        "oval",          "star",       "rectangle",
                                   "triangle"};
    // FIGURES is indexed by figure value, and both the naming clip and the narration must contain
    // the figure's name.
    for (il::u32 i = 0; i < game::A5Figures::Count; ++i)
        for (const std::string& clip : {game::A5QuestionManager::FigureClip(static_cast<Figure>(i)),
                                        game::A5QuestionManager::FigureNarration(static_cast<Figure>(i))})
            EXPECT_TRUE(Says(words, clip, FIGURES[i])) << clip << " should say " << FIGURES[i];
}

// The clip's words as heard: lower case, the punctuation gone, a space before and after
// each word.
std::string Heard(const std::map<std::string, std::string>& words, const std::string& clip)
{
    const auto found = words.find(clip);
    // Starting with a space and ending with one frames every word as " word ". A missing clip
    // gives just " ".
    std::string heard = " ";
    for (char c : found != words.end() ? found->second : std::string())
    {
        const unsigned char u = static_cast<unsigned char>(c);
        // Letters, digits and apostrophes are kept, and any run of other characters becomes one
        // space. For example, "Let's go, now!" is heard as " let's go now ".
        if (std::isalnum(u) || c == '\'')
            heard += static_cast<char>(std::tolower(u));
        else if (heard.back() != ' ')
            heard += ' ';
    }
    // This adds the closing space only when the text did not end on punctuation, which already
    // left one.
    return heard.back() == ' ' ? heard : heard + ' ';
}

// She says a door's line as the room leaves for the activity, whose first line follows
// at once: each line the activity may open with (on a first visit or a later one, with
// or without new clothes, the cooking's welcome or its recipe) says other words.
TEST(SpokenLines, ADoorsLineSaysNothingTheActivitysFirstLineSays)
{
    const game::A2Dialogue dressUp;
    const game::A4Dialogue cooking;
    const game::A5Dialogue skating;
    using Cook = game::A4Dialogue;
    // Rows follow the door order of DOOR_LINES. Each row lists every line the activity behind that
    // door may open with.
    const std::vector<std::string> FIRST_LINES[game::DOOR_COUNT] = {
        {game::A1Dialogue().quillaIntro1},
        {dressUp.introNoNewItems, dressUp.introNewItems},
        {game::A3Dialogue().m_clips[game::A3Dialogue::eIntro]},
        {cooking.m_clips[Cook::eWelcome], cooking.m_clips[Cook::eIntroPizza], cooking.m_clips[Cook::eIntroSmoothie],
         cooking.m_clips[Cook::eIntroSalad], cooking.m_clips[Cook::eIntroSoup],
         cooking.m_clips[Cook::eIntroFruitSalad]},
        {skating[game::A5Dialogue::IntroFirstVisit], skating[game::A5Dialogue::IntroEveryVisit]}};
    const std::map<std::string, std::string> words = Words();
    for (il::u32 door = 0; door < game::DOOR_COUNT; ++door)
    {
        const std::string said = Heard(words, game::DOOR_LINES[door]);
        // " " means the door clip is missing from Words or has no letters or digits, and every
        // line would contain that, so the test stops here.
        ASSERT_NE(said, " ") << game::DOOR_LINES[door] << " has no words";
        for (const std::string& first : FIRST_LINES[door])
        {
            const std::string next = Heard(words, first);
            // Because of the framing spaces, containment works on whole words. For example, "
            // hello there " inside " hello there friend " fails, but " go " does not match inside
            // " gone ". The check runs both ways, so neither line may repeat the other.
            EXPECT_TRUE(next.find(said) == std::string::npos && said.find(next) == std::string::npos)
                << game::DOOR_LINES[door] << " says \"" << said << "\", then " << first << " \"" << next << "\"";
        }
    }
}
} // namespace spoken_lines
