/*
 * Helpers shared by the host tests: they build the host's command line (the emulator's words, then
 * the host, then the arguments), fork the host with its stderr sent to host-stderr.txt, and wait
 * for it to finish. Other helpers read that log for the audio clips played and for voices that
 * overlapped. Screenshots are read back by colour, by glyph masks laid out from a title font and
 * matched against the screen, and by the painting's dots pictures. The menu helpers tap through
 * LiveHost and poll screenshots until the picker shows. The game-only helpers link the device
 * title, build the game's options, and write a save by creating the engine singletons in order and
 * destroying them in reverse.
 */
#include "tests/host/HostSupport.h"

#include "StandInFiles.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "game/shell/GameSaveGame.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/host/LiveHost.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace hosttest
{
// Only characters other than spaces count, so an empty or blank emulator setting means a native
// run.
bool UnderEmulator() { return std::string(QUILLA_HOST_EMULATOR).find_first_not_of(" ") != std::string::npos; }

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(path);
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> ClipsHeard(const std::string& log, size_t& offset)
{
    std::vector<std::string> clips;
    // Only lines that end in a newline are taken: a partial last line is left at offset, so the
    // next call reads it once it is complete.
    for (size_t end; (end = log.find('\n', offset)) != std::string::npos; offset = end + 1)
    {
        const std::string line = log.substr(offset, end - offset);
        // The voice-over-voice lines also begin with "audio: ", so they have to be left out
        // explicitly or they would be counted as clips.
        if (line.compare(0, 7, "audio: ") != 0 || line.rfind(VOICE_OVER_VOICE, 0) == 0)
            continue;
        // The name starts after the last slash, or after the 7-character prefix when there is
        // none, and loses its last extension: "audio: VO/QUQU0136.wav" gives "QUQU0136". A name
        // with no dot is kept whole.
        const size_t slash = line.rfind('/');
        const std::string file = line.substr(slash == std::string::npos ? 7 : slash + 1);
        clips.push_back(file.substr(0, file.rfind('.')));
    }
    return clips;
}

std::vector<std::string> VoicesOverVoices(const std::string& log)
{
    std::vector<std::string> lines;
    std::istringstream text(log);
    for (std::string line; std::getline(text, line);)
        if (line.rfind(VOICE_OVER_VOICE, 0) == 0)
            lines.push_back(line);
    return lines;
}

void ExpectNoVoiceOverVoice(const std::string& log)
{
    for (const std::string& line : VoicesOverVoices(log))
        ADD_FAILURE() << "two voices at once: " << line;
}

std::vector<std::string> HostCommand(const std::vector<std::string>& args)
{
    // Because the emulator's words come first, execvp starts the emulator and passes it the host
    // and its arguments.
    std::vector<std::string> command = Words(QUILLA_HOST_EMULATOR);
    command.push_back(QUILLA_HOST_PATH);
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

pid_t StartHost(const testsupport::TempFolder& folder, const std::vector<std::string>& args)
{
    std::vector<std::string> command = HostCommand(args);
    // argv points into command's strings, which stay alive until the exec, and execvp needs the
    // null entry at the end.
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    const std::string errorsPath = folder / "host-stderr.txt";
    const pid_t child = fork();
    if (child == 0)
    {
        // The child truncates the file, makes it its stderr and execs. If the exec fails, it
        // leaves with 127 through _exit, so the parent's exit handlers do not run twice.
        const int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(errors, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

HostRun FinishHost(const testsupport::TempFolder& folder, pid_t child)
{
    HostRun run;
    int status = 0;
    // The status stays -1 when the fork failed, when waitpid fails, or when a signal ended the
    // host.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    // The stderr file is read even when the host did not exit normally.
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(folder / "host-stderr.txt");
    run.errors.assign(bytes.begin(), bytes.end());
    return run;
}

HostRun RunHost(const testsupport::TempFolder& folder, const std::vector<std::string>& args)
{
    return FinishHost(folder, StartHost(folder, args));
}

void ExpectInOrder(const std::string& output, const std::vector<const char*>& lines)
{
    size_t at = 0;
    for (const char* line : lines)
    {
        // Each search starts one past where the previous line was found, so lines must be found at
        // increasing positions, and a line given twice must occur twice. The ASSERT returns from
        // this helper only.
        at = output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << output;
        ++at;
    }
}

std::string HomeAt(int frame)
{
    return std::to_string(frame) + " press Home\n" + std::to_string(frame + 1) + " release Home\n";
}

std::string TapAt(int frame, TapPoint point)
{
    return std::to_string(frame) + " tap " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n";
}

// Channel 0 shifts by 24 (red), 1 by 16 and 2 by 8. For 0xF08020FF, channel 1 gives 0x80, which is
// 128. The alpha byte is never read.
int ChannelOf(uint32_t rgba, int channel) { return static_cast<int>((rgba >> (24 - 8 * channel)) & 0xFF); }

void ExpectNearColour(const std::vector<int>& pixel, uint32_t rgba, const std::string& what)
{
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(pixel[channel], ChannelOf(rgba, channel), 12) << what << " channel " << channel;
}

bool NearRgb(const std::vector<int>& pixel, uint32_t rgba, int tolerance)
{
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(pixel[channel] - ChannelOf(rgba, channel)) > tolerance)
            return false;
    return true;
}

bool BadgeNoticeShown(const Picture& shot)
{
    // The card is 96 wide. The star is tested at its middle, 22 rows down; the yellow sides are
    // tested 3 in from the left and 4 in from the right, 40 rows down.
    const int w = 96, starY = 22, sideY = 40;
    const auto near = [&shot](int x, int y, uint32_t rgba)
    {
        // The picture is packed RGB, three bytes a pixel, row after row.
        const uint8_t* p = &shot.rgb[(size_t(y) * shot.width + size_t(x)) * 3u];
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(p[channel] - ChannelOf(rgba, channel)) > 12)
                return false;
        return true;
    };
    // Every possible origin of the card is tried, and the first match ends the search.
    for (int y = 0; y + sideY < int(shot.height); ++y)
        for (int x = 0; x + w <= int(shot.width); ++x)
            if (near(x + w / 2, y + starY, 0xF08020FFu) && near(x + 3, y + sideY, placeholder::YELLOW) &&
                near(x + w - 4, y + sideY, placeholder::YELLOW))
                return true;
    return false;
}

bool OpenActivityFromThePicker(LiveHost& host, int activity, uint32_t& frame)
{
    host.Tap(MENU_TAKES_INPUT, MENU_ACTIVITIES);
    // The picker is checked five frames before its slot takes the tap; a width of 0 means no
    // screenshot was taken.
    const Picture picker = host.ShotAt(PICKER_SLOT_FRAME - 5);
    if (picker.width == 0)
        return false;
    ExpectNearColour(picker.At(160, 120), placeholder::PICKER_COLOUR.rgba, "the picker");
    // The EXPECT records the failure, and the false result lets the caller stop the test.
    if (!NearRgb(picker.At(160, 120), placeholder::PICKER_COLOUR.rgba, 12))
        return false;
    host.Tap(PICKER_SLOT_FRAME, PICKER_ACTIVITY[activity]);
    frame = PICKER_SLOT_FRAME + 1;
    return host.RunTo(frame);
}

void ExpectThePickerAgain(LiveHost& host, uint32_t& frame)
{
    // The check looks every five frames, for at most 100 frames (twenty screenshots), and stops
    // early when a screenshot is missing. frame is left at the last screenshot.
    const uint32_t last = frame + 100;
    Picture shot;
    do
        shot = host.ShotAt(frame += 5);
    while (shot.width != 0 && !NearRgb(shot.At(160, 120), placeholder::PICKER_COLOUR.rgba, 12) && frame < last);
    ASSERT_NE(shot.width, 0u);
    ExpectNearColour(shot.At(160, 120), placeholder::PICKER_COLOUR.rgba, "the picker again");
}

NoticesWatched WatchUntilNoticesGone(LiveHost& host, uint32_t& frame, uint32_t limit,
                                     const std::function<bool(const Picture&)>& ended, uint32_t settle)
{
    NoticesWatched watched;
    const uint32_t last = frame + limit;
    // clearSince starts at the first frame, so even with no notice the end is accepted only after
    // settle frames: with the default 16 and steps of 4, from the fourth screenshot on.
    for (uint32_t clearSince = frame; frame < last;)
    {
        const Picture shot = host.ShotAt(frame += 4);
        // A missing screenshot ends the watch with whatever has been seen so far.
        if (shot.width == 0)
            return watched;
        // The test sees every screenshot, notice or not.
        const bool endShown = ended(shot);
        if (BadgeNoticeShown(shot))
        {
            watched.badge = true;
            clearSince = frame;
        }
        else if (endShown && frame - clearSince >= settle)
        {
            watched.ended = true;
            return watched;
        }
    }
    return watched;
}

// Integer luma with weights 299, 587 and 114 per thousand: white (255, 255, 255) gives 255, and
// pure blue gives 29.
int Lightness(const std::vector<int>& pixel) { return (299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2]) / 1000; }

TextMask LayOutText(const formats::FontSource& font, const std::string& text)
{
    const int margin = 2;
    TextMask mask;
    mask.height = font.lineHeight + 2 * margin;
    std::vector<std::pair<const formats::FontGlyph*, int>> placed;
    int pen = margin;
    // A character that has no glyph is skipped, and each glyph whose code matches is placed.
    for (const char c : text)
        for (const formats::FontGlyph& glyph : font.glyphs)
            if (glyph.code == static_cast<unsigned char>(c))
            {
                pen += placed.empty() ? 0 : glyph.spacing;
                placed.push_back({&glyph, pen});
                mask.width = std::max(mask.width, pen + glyph.width + margin);
                pen += glyph.advance;
            }
    mask.alpha.assign(size_t(mask.width) * size_t(mask.height), 0);
    for (const auto& glyph : placed)
    {
        // Cells lie on whole texels: the atlas is 256 wide and a power of two high.
        const int left = static_cast<int>((int64_t(glyph.first->left) * font.textureWidth) >> 16);
        const int top = static_cast<int>((int64_t(glyph.first->top) * font.textureHeight) >> 16);
        for (int y = 0; y < font.lineHeight; ++y)
            for (int x = 0; x < glyph.first->width; ++x)
            {
                uint8_t& cell = mask.alpha[size_t(y + margin) * size_t(mask.width) + size_t(glyph.second + x)];
                // Taking the maximum keeps a cell where glyphs overlap from being cleared by the
                // later glyph.
                cell = std::max(cell, font.alpha[size_t(top + y) * font.textureWidth + size_t(left + x)]);
            }
    }
    return mask;
}

double TextMatch(const Picture& shot, int cx, int cy, const TextMask& mask, uint32_t ink)
{
    const int inkLightness = Lightness({int(ink >> 24), int(ink >> 16 & 0xFF), int(ink >> 8 & 0xFF)});
    double best = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
        {
            const int left = cx - mask.width / 2 + dx, top = cy - mask.height / 2 + dy;
            if (left < 0 || top < 0 || left + mask.width > int(shot.width) || top + mask.height > int(shot.height))
                continue;
            // The threshold is halfway between the placement's top-left corner, which lies in the
            // empty margin, and the ink's lightness.
            const int middle = (Lightness(shot.At(uint32_t(left), uint32_t(top))) + inkLightness) / 2;
            int judged = 0, right = 0;
            for (int y = 0; y < mask.height; ++y)
                for (int x = 0; x < mask.width; ++x)
                {
                    const int alpha = mask.alpha[size_t(y) * size_t(mask.width) + size_t(x)];
                    // Alphas from 97 to 159 are edge cells and are not judged. A judged cell
                    // counts as right when "dark" matches whether its alpha is at least 160.
                    if (alpha > 96 && alpha < 160)
                        continue;
                    ++judged;
                    const bool dark = Lightness(shot.At(uint32_t(left + x), uint32_t(top + y))) < middle;
                    right += dark == (alpha >= 160);
                }
            best = std::max(best, double(right) / judged);
        }
    return best;
}

int ReadNumber(const Picture& shot, int cx, int cy, const formats::FontSource& font, uint32_t ink)
{
    int number = 0;
    // Starting at 0.99 means a number is read only when its match is above 99%. On a tie, the
    // smaller number is kept.
    double best = 0.99;
    for (int n = 1; n <= 20; ++n)
    {
        const double match = TextMatch(shot, cx, cy, LayOutText(font, std::to_string(n)), ink);
        if (match > best)
        {
            best = match;
            number = n;
        }
    }
    return number;
}

int ReadDots(const Picture& shot, int cx, int cy)
{
    const auto stored = [](uint32_t rgba, int shift)
    {
        // The channel is narrowed to 5 bits and widened back with its top bits repeated: 200
        // becomes 25, then 200 | 6, which is 206.
        const int five = static_cast<int>((rgba >> shift) & 0xFF) >> 3;
        return five << 3 | five >> 2;
    };
    for (int dots = 1; dots <= 20; ++dots)
    {
        const std::vector<uint32_t> picture = placeholder::A3DotsPicture(dots);
        bool same = true;
        for (int y = 0; y < 16 && same; ++y)
            for (int x = 0; x < 16 && same; ++x)
            {
                const uint32_t rgba = picture[size_t(y * 16 + x)];
                const std::vector<int> pixel = shot.At(uint32_t(cx - 8 + x), uint32_t(cy - 8 + y));
                // Pixels of the picture with alpha below 0x80 are not compared. The first dot
                // count whose other pixels all match is returned.
                for (int channel = 0; channel < 3 && (rgba & 0xFF) >= 0x80; ++channel)
                    same = same && std::abs(pixel[channel] - stored(rgba, 24 - 8 * channel)) <= 12;
            }
        if (same)
            return dots;
    }
    return 0;
}

#ifdef QUILLA_GAME_MODULE_PATH
void LinkDeviceTitle(const testsupport::TempFolder& folder)
{
    // The Device folder is made first, so the title has somewhere to be linked.
    folder.MakeFolder("Device");
    gametest::LinkTitle(folder / "Device", false);
}

std::vector<std::string> GameArgs(const testsupport::TempFolder& folder)
{
    return {"--module",   QUILLA_GAME_MODULE_PATH,
            "--device",   folder / "Device",
            "--player",   "1",
            "--frame-ms", "100",
            "--shots",    folder.Path()};
}

void PrepareSave(const std::string& device, const std::function<void(game::GameSaveGame&)>& edit)
{
    const standin::Folders folders = standin::GetFolders();
    standin::UseFolderTree(device);
    standin::SetPlayerID(1);
    il::GameHost::Create();
    il::PathRegistry::Create();
    game::GameSaveGame::Create();
    game::GameSaveGame& save = *game::GameSaveGame::s_pSaveGame;
    save.ResetData();
    edit(save);
    EXPECT_TRUE(save.WriteAllData());
    game::GameSaveGame::Destroy();
    il::PathRegistry::Destroy();
    il::GameHost::Destroy();
    standin::SetFolders(folders);
}
#endif
} // namespace hosttest
