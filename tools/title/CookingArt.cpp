// The cooking activity: the kitchen with the bowl in the middle, the tray on the left
// with its ingredient slots, the pieces' places in two rows above the bowl (its landing
// point lies below them), the Done button bottom right, the heroine's three poses with
// her gestures, the fonts, clips and music. The later stages: the chopping board low
// on the left with the chop pictures and the cut line, the measuring tray's three
// places and the final extras' four in a row along the bottom, the puff, the hint
// outlines and each dish close up. No two tap areas of one stage overlap.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/FontWriter.h"

#include <filesystem>
#include <set>
#include <string>

namespace placeholder
{
namespace
{
const uint32_t ORANGE = 0xF09030FFu;
const uint32_t BROWN = 0x806040FFu;

const char* const A4_GESTURES[] = {"Idle24", "Idle1",   "Idle5Talk", "Idle6Talk", "Idle12Talk", "Idle16Talk",
                                   "Nod3",   "NodOnce", "OneArm",    "BothArms",  "HandHip",    "LookUp"};
const char* const A4_INGREDIENTS[] = {"Banana",       "Apple",         "Orange",     "Pear",           "Pineapple",
                                      "Strawberry",   "Onion",         "Mushroom",   "Sausage",        "Tomato",
                                      "Anchovy",      "Carrot",        "Celery",     "Broccoli",       "Potato",
                                      "Pepper",       "Cucumber",      "Blueberry",  "Yogurt",         "TomatoSauce",
                                      "Broth",        "SaladDressing", "LemonSlice", "Salt",           "SlicedMango",
                                      "PeanutButter", "CottonCandy",   "Bubblegum",  "PeppermintStick"};
const char* const A4_DISHES[] = {"FruitSalad", "Smoothie", "Pizza", "Soup", "Salad"};
const int A4_COUNTED = 17;
const char* const A4_MEASURED[] = {"Blueberry", "Yogurt", "TomatoSauce", "Broth", "SaladDressing"};
const char* const A4_EXTRAS[] = {"LemonSlice",   "Salt",        "Pepper",    "SlicedMango",
                                 "PeanutButter", "CottonCandy", "Bubblegum", "PeppermintStick"};
const char* const A4_FILL_LEVELS[] = {"Empty", "AlmostEmpty", "Third", "Half", "ThreeQuarters", "Full"};
const char* const CUT_LINES[] = {"CutLine1", "CutLine2", "CutLine3", "CutLine4"};
const char* const PLACEMENTS[] = {"Placement0", "Placement1", "Placement2", "Placement3"};

// Pieces are 24 pixels square, slots 32, both on their middle.
const uint16_t PIECE = 24, SLOT = 32;
// The chop pictures, the measured answers and the extras, on their middle; the cut
// line's tap area is its own narrow rectangle, 10 pixels apart from cut to cut.
const uint16_t CHOP = 48, ANSWER = 32, EXTRA = 32, CUT_W = 6, CUT_H = 40, CUT_STEP = 10;

Point Named(const char* name, ScreenPoint point)
{
    return {name, static_cast<int16_t>(point.x), static_cast<int16_t>(point.y)};
}

Rect SlotHotspot(const char* name, ScreenPoint point)
{
    return {name, static_cast<int16_t>(point.x - SLOT / 2), static_cast<int16_t>(point.y - SLOT / 2),
            static_cast<int16_t>(point.x + SLOT / 2 - 1), static_cast<int16_t>(point.y + SLOT / 2 - 1)};
}

// The tray's layout for one or two ingredients: slot places and hotspots, and the
// tray's right edge; a small marker stands by the number to count.
Sequence TrayLayout(const std::string& name, bool two, uint32_t frames)
{
    static const char* const POINTS[] = {"Ingredient0", "Ingredient1", "Ingredient2", "Ingredient3"};
    static const char* const RECTS[] = {"Hotspot0", "Hotspot1", "Hotspot2", "Hotspot3"};
    Sequence layout = {name, frames, BLUE, 8, 8, {{"Origin", 0, 0}, Named("RightEdge", A4TrayRightEdge())}};
    layout.left = 100;
    layout.top = 220;
    for (int i = 0; i < 4; ++i)
    {
        layout.points.push_back(Named(POINTS[i], A4SlotPoint(two ? 2 : 1, i)));
        layout.areas.push_back(SlotHotspot(RECTS[i], A4SlotPoint(two ? 2 : 1, i)));
    }
    return layout;
}

Sequence Centred(const std::string& name, uint32_t frames, uint32_t rgba, uint16_t size)
{
    return {name, frames, rgba,
            size, size,   {{"Origin", static_cast<int16_t>(size / 2), static_cast<int16_t>(size / 2)}}};
}

// A screen-sized animation's sequence: its "Origin" at the corner, its points where
// they stand on the screen, drawn as a small marker at (left, top).
Sequence ScreenLayout(const std::string& name, uint32_t rgba, int16_t left, int16_t top, std::vector<Point> points)
{
    points.insert(points.begin(), {"Origin", 0, 0});
    Sequence layout = {name, 1, rgba, 8, 8, points};
    layout.left = left;
    layout.top = top;
    return layout;
}

// The chopping stage: its hud (where the board rests), each counted ingredient's
// pictures with 0 to 4 cuts and the points of the cuts, the cut line.
std::vector<Animation> ChopAnimations()
{
    std::vector<Animation> animations = {
        {"A4_ChopHud", {ScreenLayout("Idle", BLUE, 0, 232, {Named("Board", A4ChopBoardPoint())})}},
        {"A4_CutLine", {Centred("Idle", 1, WHITE, CUT_W), Centred("Highlight", 3, YELLOW, CUT_W)}},
    };
    for (Sequence& line : animations.back().sequences)
    {
        line.height = CUT_H;
        line.points = {{"Origin", CUT_W / 2, CUT_H / 2}};
    }
    return animations;
}

void AddChopPictures(Animation& ingredients)
{
    for (int i = 0; i < A4_COUNTED; ++i)
        for (int cuts = 0; cuts <= 4; ++cuts)
        {
            Sequence picture = Centred(A4_INGREDIENTS[i] + std::string("Chop") + std::to_string(cuts), 1, RED, CHOP);
            picture.rgba = RED + static_cast<uint32_t>(cuts) * 0x00202000u;
            for (int cut = 1; cut <= 4; ++cut)
            {
                const ScreenPoint at = A4CutLinePoint(cut);
                const ScreenPoint middle = A4ChopBoardPoint();
                picture.points.push_back({CUT_LINES[cut - 1], static_cast<int16_t>(at.x - middle.x + CHOP / 2),
                                          static_cast<int16_t>(at.y - middle.y + CHOP / 2)});
            }
            ingredients.sequences.push_back(picture);
        }
}

// The measuring stage: the tray (its places; "Measure" and the asked number show a
// marker), every measured ingredient's scoops and cups, and the outlines.
std::vector<Animation> MeasureAnimations()
{
    std::vector<Point> places;
    for (int place = 0; place < 3; ++place)
        places.push_back(Named(PLACEMENTS[place], A4MeasurePlacePoint(place)));
    Animation tray = {"A4_MeasureHud", {ScreenLayout("Idle", BLUE, 156, 228, places)}};
    for (int n = 1; n <= 5; ++n)
        tray.sequences.push_back(
            ScreenLayout("Measure" + std::to_string(n), YELLOW, static_cast<int16_t>(100 + 20 * n), 228, places));
    std::vector<Animation> animations = {tray};
    std::vector<std::string> looks = {"Scoop", "Cup"};
    for (const char* container : {"Scoop", "Cup"})
    {
        for (int n = 1; n <= 5; ++n)
            looks.push_back(container + std::to_string(n));
        for (const char* level : A4_FILL_LEVELS)
            looks.push_back(container + std::string(level));
    }
    for (const char* measured : A4_MEASURED)
    {
        Animation answers = {std::string("A4_Measure") + measured, {}};
        for (const std::string& look : looks)
            answers.sequences.push_back(Centred(look, 1, GREEN, ANSWER));
        animations.push_back(answers);
    }
    Animation outlines = {"A4_HintHighlight", {Centred("Cup1_HL", 2, YELLOW, ANSWER + 8)}};
    outlines.sequences.push_back(Centred("Cup2_HL", 2, YELLOW, ANSWER + 8));
    for (int n = 1; n <= 5; ++n)
        outlines.sequences.push_back(Centred("Scoop" + std::to_string(n) + "_HL", 2, YELLOW, ANSWER + 8));
    animations.push_back(outlines);
    return animations;
}

// The final stage: the hud (the extras' places and the dish's opening), the extras
// plain and selected, the puff.
std::vector<Animation> FinalAnimations()
{
    std::vector<Point> points = {Named("Destination", A4FinalDestination())};
    for (int place = 0; place < 4; ++place)
        points.push_back(Named(PLACEMENTS[place], A4FinalPlacePoint(place)));
    Animation extras = {"A4_FinalIngredients", {}};
    for (const char* extra : A4_EXTRAS)
    {
        extras.sequences.push_back(Centred(extra, 1, RED, EXTRA));
        extras.sequences.push_back(Centred(extra + std::string("Selected"), 1, YELLOW, EXTRA));
    }
    return {{"A4_FinalHud", {ScreenLayout("Idle", BLUE, 0, 232, points)}},
            extras,
            {"Poof", {Centred("Idle", 3, WHITE, 40)}}};
}

std::vector<Animation> A4Animations()
{
    const std::vector<Point> kitchen = {{"Origin", 0, 0}, Named("Bowl", A4BowlSpot())};
    std::vector<Animation> animations = {
        {"A4_Background",
         {{"BgIntro", 1, BROWN, W, H, kitchen},
          {"BgCount", 1, BROWN, W, H, kitchen},
          {"BgChop", 1, BROWN, W, H, kitchen},
          {"BgMeasure", 1, BROWN, W, H, kitchen},
          {"BgFinal", 1, BROWN, W, H, kitchen}}},
        {"A4_Board", {{"Idle", 1, ORANGE, 80, 160, {{"Origin", 80, 0}}}, Centred("Chop", 1, ORANGE, 112)}},
        {"A4_CountHud",
         {TrayLayout("OneIngredients", false, 1), TrayLayout("TwoIngredients", true, 1),
          TrayLayout("OneIngredients_Highlight", false, 3), TrayLayout("TwoIngredients_Highlight", true, 3)}},
        {"A4_DoneButton",
         {Centred("Idle", 1, GREEN, 40), Centred("Press", 1, YELLOW, 40), Centred("Flash", 3, WHITE, 40)}},
    };
    // The bowl: 96 by 48 on its "Origin", the landing point below the pieces' rows.
    Animation bowl = {"A4_Bowl", {}};
    for (int stage = 1; stage <= 5; ++stage)
    {
        Sequence look = {"Stage" + std::to_string(stage),
                         1,
                         WHITE,
                         96,
                         48,
                         {{"Origin", 48, 24}, {"Destination", 48, static_cast<int16_t>(A4BowlLanding().y - 96)}}};
        look.frameStep = 0;
        look.rgba = WHITE - static_cast<uint32_t>(stage) * 0x20202000u;
        bowl.sequences.push_back(look);
    }
    animations.push_back(bowl);
    Animation places = {"A4_CountPlacements", {{"Idle", 1, BLACK, 8, 8, {{"Origin", 0, 0}}}}};
    places.sequences[0].left = 312;
    places.sequences[0].top = 232;
    for (int place = 0; place < 10; ++place)
    {
        static const char* const PLACES[] = {"Placement0", "Placement1", "Placement2", "Placement3", "Placement4",
                                             "Placement5", "Placement6", "Placement7", "Placement8", "Placement9"};
        places.sequences[0].points.push_back(Named(PLACES[place], A4PlacePoint(place)));
    }
    places.sequences[0].points.push_back(Named("DoneButton", A4DonePoint()));
    places.sequences[0].points.push_back({"NumberToCount", 48, 224});
    animations.push_back(places);
    Animation ingredients = {"A4_Ingredients", {}};
    std::set<std::string> names(std::begin(A4_INGREDIENTS), std::end(A4_INGREDIENTS));
    names.insert("Uknown");
    for (const std::string& name : names)
    {
        ingredients.sequences.push_back(Centred(name, 1, RED, PIECE));
        ingredients.sequences.push_back(Centred(name + "Highlight", 2, YELLOW, PIECE));
        ingredients.sequences.push_back(Centred(name + "Silhouette", 1, GREY, PIECE));
    }
    AddChopPictures(ingredients);
    animations.push_back(ingredients);
    Animation food = {"A4_FinishedFood", {}};
    for (const char* dish : A4_DISHES)
    {
        food.sequences.push_back(Centred(std::string(dish) + "_Far", 1, GREEN, 48));
        food.sequences.push_back(Centred(std::string(dish) + "_Close", 1, GREEN, 80));
    }
    animations.push_back(food);
    for (const std::vector<Animation>& stage : {ChopAnimations(), MeasureAnimations(), FinalAnimations()})
        animations.insert(animations.end(), stage.begin(), stage.end());
    // The heroine: the cooking pose stands at the right edge on its "Origin".
    Animation cooking = {"A4_Quilla", {}}, intro = {"A4_QuillaIntro", {}}, last = {"A4_QuillaFinal", {}};
    for (const char* gesture : A4_GESTURES)
    {
        const uint32_t frames = std::string(gesture) == "Idle24" ? 2 : 1;
        cooking.sequences.push_back({gesture, frames, PINK, 56, 150, {{"Origin", 56, 0}}});
        Sequence pose = {gesture, frames, PINK, 64, 150, {}};
        pose.left = 240;
        pose.top = 40;
        intro.sequences.push_back(pose);
        last.sequences.push_back(pose);
    }
    animations.push_back(cooking);
    animations.push_back(intro);
    animations.push_back(last);
    return animations;
}

// The round's and the counting stage's clips: silence; the music: a tone.
bool WriteA4Sounds(const std::string& folder)
{
    std::vector<std::string> silent = {"SFX_Applause01",
                                       "SFX_Applause02",
                                       "SFX_Applause03",
                                       "SFX_Chop",
                                       "SFX_BoardSlideOn",
                                       "SFX_BoardSlideOff",
                                       "QUQU0207b",
                                       "QUQU0207c",
                                       "QUNA0278b",
                                       "QUNA0278c",
                                       "QUNA0306b",
                                       "QUNA0307b",
                                       "QUNA0304",
                                       "h_KROM_CorrectAnswerSfx_6",
                                       "h_KROM_WrongAnswerSfx_6"};
    for (int n = 171; n <= 229; ++n)
        silent.push_back("QUQU0" + std::to_string(n));
    for (int n = 174; n <= 320; ++n)
        silent.push_back("QUNA0" + std::to_string(n));
    // One silent clip encoded, the others its copies: encoding is slow under the ARM
    // emulator, and every test that writes the title pays for it.
    if (!WriteTone(folder, silent.front(), 0, 1600))
        return false;
    const std::string first = folder + "/Audio/" + silent.front() + ".ogg";
    std::error_code error;
    for (const std::string& name : silent)
        if (name != silent.front() &&
            !std::filesystem::copy_file(first, folder + "/Audio/" + name + ".ogg",
                                        std::filesystem::copy_options::overwrite_existing, error))
            return false;
    return WriteTone(folder, "MUS_Quilla_RivadoVezu", 330, 32000);
}
} // namespace

const SceneColour A4_KITCHEN_COLOUR = {"A4_Background", BROWN};

ScreenPoint A4SlotPoint(int ingredients, int slot)
{
    static const int ONE_Y[] = {112, 152, 192, 64};
    static const int TWO_Y[] = {96, 144, 192, 56};
    const int i = slot >= 0 && slot < 4 ? slot : 0;
    return {48, ingredients == 2 ? TWO_Y[i] : ONE_Y[i]};
}

ScreenPoint A4TrayRightEdge() { return {88, 48}; }
ScreenPoint A4PlacePoint(int place) { return {112 + 24 * (place % 5), place < 5 ? 40 : 72}; }
ScreenPoint A4DonePoint() { return {280, 208}; }
ScreenPoint A4BowlSpot() { return {160, 120}; }
ScreenPoint A4BowlLanding() { return {160, 136}; }
ScreenPoint A4ChopBoardPoint() { return {96, 176}; }
ScreenPoint A4CutLinePoint(int cut) { return {80 + CUT_STEP * (cut >= 1 && cut <= 4 ? cut - 1 : 0), 176}; }
ScreenPoint A4MeasurePlacePoint(int place) { return {112 + 48 * (place >= 0 && place < 3 ? place : 0), 200}; }
ScreenPoint A4FinalPlacePoint(int place) { return {88 + 48 * (place >= 0 && place < 4 ? place : 0), 208}; }
ScreenPoint A4FinalDestination() { return {160, 112}; }

bool WriteCookingArt(const std::string& folder)
{
    return MakeFolder(folder + "/Audio") && WriteAnimations(folder, A4Animations()) && WriteA4Sounds(folder);
}
} // namespace placeholder
