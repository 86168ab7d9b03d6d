// Writes the fuzz targets' seeds: valid files of every reader's format made with the
// format writers, and damaged ones a reader once mishandled, one folder per target
// under the folder given on the command line.
// Run at fuzz-build time, so no binary seed is kept in the repository.
#include "tests/fuzz/FuzzInput.h"
#include "tools/formats/CanvasFileWriter.h"
#include "tools/formats/CyoDataWriter.h"
#include "tools/formats/FontWriter.h"
#include "tools/formats/LevelWriter.h"
#include "tools/formats/ModelWriter.h"
#include "tools/formats/StreamedFileWriter.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/TileAnimWriter.h"
#include "tools/formats/TileWriter.h"
#include "tools/formats/WavWriter.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace
{
using fuzz::Bytes;

class SeedFolder
{
public:
    SeedFolder(const std::string& root, const std::string& target) : m_folder(root + "/" + target)
    {
        mkdir(root.c_str(), 0755);
        mkdir(m_folder.c_str(), 0755);
    }
    void Add(const Bytes& bytes)
    {
        const std::string path = m_folder + "/seed-" + std::to_string(m_count++);
        if (!formats::SaveFile(path, bytes))
            fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    void Add(const std::string& text) { Add(Bytes(text.begin(), text.end())); }

private:
    std::string m_folder;
    int m_count = 0;
};

Bytes WithFlag(uint8_t flag, const Bytes& rest)
{
    Bytes bytes(1, flag);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Two sequences of two frames on two layers, with a tile per layer, every kind of
// series and, in frame-by-frame storage, frames of different sizes and a shared block.
// A world level with every element kind the world scene reads: arenas and a global
// arena with spawn points, attributes and actions, a path, strings and walls.
std::string WorldLevelSeed(bool crlf)
{
    const uint32_t spawnPoint = 0xCF4E0D38u;
    formats::LevelWriter writer(crlf);
    formats::LevelArena arena;
    arena.right = 300;
    arena.bottom = 240;
    arena.agents = {{spawnPoint, "Door", 0, 10, 20, {{0x760076C6u, 2}}}, {spawnPoint, "Bed", 4, 30, 40, {}}};
    arena.actionLists = {{{1, 0x760076C6u, 3}}};
    writer.Arena("Arena", arena);
    writer.Arena("Global", arena);
    formats::LevelPaths paths;
    paths.paths = {{{{0, 0, 1, 0, 0, 0}, {30, 0, 1, 0, 0, 30}}, {{10, 5}}}};
    writer.Paths(paths);
    writer.Strings({"Strings", 0, {"Hello there", "Bye"}});
    formats::LevelGeometry walls;
    walls.shapes = {{{0, 200}, {320, 200}, {320, 240}, {0, 240}}, {{0, 0}, {9, 0}, {0, 3}}};
    writer.Geometry("Wall", walls);
    arena.left = 300;
    arena.right = 600;
    writer.Arena("Arena", arena);
    return writer.Text();
}

// A scroller level: the world level's elements, an automatic arena of volumes, a
// trigger, a widget and a sound agent, and ladder and pass-through geometry.
std::string ScrollerLevelSeed()
{
    formats::LevelWriter writer;
    writer.Raw(WorldLevelSeed(false));
    formats::LevelArena automatic;
    automatic.right = 999;
    automatic.bottom = 239;
    automatic.agents = {{0xD89083DDu, "Box", 0, 50, 60, {{0x10A3B0A5u, 40}}},
                        {0x8F023BD1u, "Gate", 0, 300, 60, {}},
                        {0xDA7479E9u, "Lamp", 0, 1, 1, {}},
                        {0x0E1BD04Eu, "Hum", 0, 0, 0, {{0x0F72C04Cu, 1}, {0x7C9C525Bu, 1}}}};
    writer.Arena("AutomaticArena", automatic);
    formats::LevelGeometry ladder;
    ladder.shapes = {{{100, 100}, {120, 100}, {120, 200}, {100, 200}}};
    writer.Geometry("Ladder", ladder);
    writer.Geometry("PassThrough", ladder);
    return writer.Text();
}

formats::AnimResource AnimSeed(uint8_t format, uint8_t storage)
{
    formats::AnimResource r;
    r.format = format;
    r.storage = storage;
    r.tileWidth = 8;
    r.tileHeight = 8;
    r.layers = {{0x1001u, 0}, {0x1002u, 0x10000}};
    for (uint32_t s = 0; s < 2; ++s)
    {
        formats::AnimSequence sequence;
        sequence.name = 0x5E0 + s;
        sequence.layerBlocks = 2;
        for (uint16_t f = 0; f < 2; ++f)
        {
            formats::AnimFrame frame;
            frame.layers = {{0x1001u, {{0, 0, 0, 0}}}, {0x1002u, {{8, 4, 0x8000, 0}}}};
            // Sequence 0 changes the frame size; sequence 1 shares one block.
            frame.width = static_cast<uint16_t>(s == 0 ? 16 + 8 * f : 16);
            frame.height = 8;
            frame.pixels = formats::SolidPixels(format, frame.width, frame.height, 0xFF8040FFu);
            if (s == 1 && f == 1)
                frame.sharesBlockWith = 0;
            sequence.frames.push_back(frame);
        }
        sequence.points = {{0x9001u, {{1, 2}, {-32768, -32768}}}};
        sequence.rects = {{0x8150602Fu, {{0, 0, 16, 8}, {-1, -1, 24, 8}}}};
        sequence.callbacks = {{0xCA11u, {0, 7}}};
        r.sequences.push_back(sequence);
    }
    if (storage == 2)
    {
        r.atlasWidth = 16;
        r.atlasHeight = 8;
        r.atlasPixels = formats::SolidPixels(format, 16, 8, 0x20C040FFu);
    }
    return r;
}

void WriteAnimSeeds(const std::string& root)
{
    SeedFolder seeds(root, "tile_anim");
    for (uint8_t format : {20, 21, 22, 40, 41, 42, 1, 3, 4, 5})
        for (uint8_t storage : {0, 2})
        {
            const formats::AnimFiles files = formats::WriteTileAnim(AnimSeed(format, storage));
            for (uint8_t memoryResident : {0, 1})
                seeds.Add(WithFlag(memoryResident, fuzz::Join({files.anim, files.tex})));
        }
}

void WriteTextureSeeds(const std::string& root)
{
    SeedFolder seeds(root, "texture_file");
    const uint8_t bytesPerPixel[] = {4, 2, 2, 2, 1, 1, 1, 1, 1};
    for (uint32_t type = 0; type <= 8; ++type)
    {
        Bytes pixels(6 * 3 * bytesPerPixel[type]);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>(i * 37);
        for (bool compress : {false, true})
            for (uint8_t textureFormat : {0, 2, 4})
                seeds.Add(WithFlag(textureFormat, formats::WriteTextureFile(type, 6, 3, pixels, compress)));
    }
    // Headers that ask for more than the file can fill: 64 MiB of raw pixels with
    // none behind, and from a stream of a few bytes.
    seeds.Add(WithFlag(0, formats::WriteTextureFile(0, 4096, 4096, {}, false)));
    seeds.Add(WithFlag(0, formats::WriteTextureFile(0, 4096, 4096, Bytes(64), true)));
}

void WriteFontSeeds(const std::string& root)
{
    SeedFolder seeds(root, "font");
    const formats::FontSource font = formats::MakeBlockFont("ABCabc 012", 5, 9);
    const std::string text = "Cab 12 AB?";
    seeds.Add(
        fuzz::Join({formats::WriteFontData(font), formats::WriteFontTexture(font), Bytes(text.begin(), text.end())}));
}

void WriteTileSeeds(const std::string& root)
{
    SeedFolder seeds(root, "tiles");
    for (uint16_t pixelFormat : {2, 1})
    {
        formats::TileSource source;
        source.columns = 4;
        source.rows = 3;
        source.pixelFormat = pixelFormat;
        source.pictures = {formats::SolidTile(32, 0xF801), formats::SolidTile(32, 0x07C1)};
        source.cells = {0, 1, -1, 0, 1, 0, 0, -1, 1, 1, 0, -1};
        const formats::TileFiles files = formats::WriteTiles(source);
        seeds.Add(fuzz::Join({files.index, files.tiles}));
    }
}

void WriteWavSeeds(const std::string& root)
{
    SeedFolder seeds(root, "wav");
    std::vector<int16_t> samples;
    for (int i = 0; i < 200; ++i)
        samples.push_back(static_cast<int16_t>((i * 2654) % 30000 - 15000));
    seeds.Add(tools::MakePcm16Wav(samples, 1, 16000));
    seeds.Add(tools::MakePcm16Wav(samples, 2, 22050));
    seeds.Add(tools::MakeImaAdpcmWav(samples, 1, 16000, 36, nullptr));
    seeds.Add(tools::MakeImaAdpcmWav(samples, 2, 16000, 72, nullptr));
    tools::WavFormat eightBit;
    eightBit.blockAlign = 1;
    eightBit.bitsPerSample = 8;
    seeds.Add(tools::WavBuilder().Format(eightBit).Chunk("LIST", Bytes(6, 1)).Data(Bytes(64, 0x80)).Build());
}

void WriteStreamedSeeds(const std::string& root)
{
    SeedFolder seeds(root, "streamed_file");
    for (bool compressed : {false, true})
    {
        formats::StreamedFileLayout layout;
        layout.compressed = compressed;
        layout.staticData = Bytes(12, 0x11);
        layout.chunks = {{7, Bytes(40, 0x22)}, {8, {}}, {9, Bytes(100, 0x33)}, {10, Bytes(3, 0x44)}};
        const Bytes file = formats::WriteStreamedFile(layout);
        for (uint8_t slots : {0, 2})
            seeds.Add(WithFlag(slots, file));
    }
}

// One mesh of two sub-meshes over three key frames (the last without colours), one
// material of each kind the render functions tell apart, three sequences.
formats::ModelSource ModelSeed(uint8_t materialFlags)
{
    formats::ModelSource model;
    for (uint8_t m = 0; m < 2; ++m)
    {
        formats::ModelMaterialSource material;
        material.id = m + 1u;
        material.texture = m == 0 ? "Capture" : "";
        for (int flag = 0; flag < 7; ++flag)
            material.flags[flag] = (materialFlags >> (flag + m)) & 1;
        model.materials.push_back(material);
    }
    formats::ModelSubMeshSource first, second;
    first.triangles = {{{0, 1, 2}, {0, 1, 2}}, {{0, 2, 3}, {0, 2, 3}}};
    second.material = 1;
    second.triangles = {{{3, 2, 1}, {1, 1, 1}}};
    model.meshes.resize(1);
    model.meshes[0].subMeshes = {first, second};
    for (uint8_t k = 0; k < 3; ++k)
    {
        formats::ModelPoseSource pose;
        pose.translate[0] = k << 16;
        for (uint8_t v = 0; v < 4; ++v)
        {
            pose.vertices.insert(pose.vertices.end(), {uint8_t(40 * v), uint8_t(30 * k), uint8_t(v), uint8_t(k + v)});
            if (k < 2)
                pose.colours.insert(pose.colours.end(), {uint8_t(60 * v), uint8_t(100 * k), 7, 255});
            pose.texCoords.insert(pose.texCoords.end(), {(v & 1) << 16, (v >> 1) << 16});
        }
        model.keyFrames.push_back(formats::ModelKeyFrameSource{{pose}});
    }
    formats::ModelSequenceSource spin, hop, back;
    spin.id = 1;
    spin.keyFrames = {0, 1, 2};
    spin.looping = 1;
    // Cross-faded into from "spin": four key frames that all carry colours.
    hop.id = 3;
    hop.keyFrames = {1, 0};
    hop.looping = 1;
    back.id = 2;
    back.framesPerKeyFrame = 2;
    back.keyFrames = {2, 0};
    model.sequences = {spin, hop, back};
    return model;
}

void WriteModelSeeds(const std::string& root)
{
    SeedFolder seeds(root, "model");
    for (uint8_t flags : {0x00, 0x18, 0x6C, 0x33})
        for (bool streamed : {false, true})
        {
            formats::ModelSource source = ModelSeed(flags);
            source.markResolveAtUse = streamed;
            seeds.Add(WithFlag(streamed ? 1 : 0, formats::WriteModel(source)));
        }
}

void WriteTextSeeds(const std::string& root)
{
    SeedFolder level(root, "level_file");
    level.Add("193490716 Bedroom_Rug 3 10 -20 30\n2090370257 Door\n");
    level.Add("5 A 0\n6 B\n7 C 2 1 2\n8");
    SeedFolder world(root, "world_level");
    for (const bool crlf : {false, true})
        world.Add(WorldLevelSeed(crlf));
    SeedFolder scroller(root, "scroller_level");
    scroller.Add(ScrollerLevelSeed());
    SeedFolder backup(root, "backup_file");
    backup.Add(fuzz::Join({Bytes(64, 0x21), Bytes(64, 0x42)}));
    backup.Add(fuzz::Join({Bytes(10, 0x21), Bytes(64, 0x42)}));
    // Canvas 0 (8 x 4, 5-6-5): a good picture, a short one with a good backup copy.
    SeedFolder canvas(root, "canvas_file");
    std::vector<uint16_t> picture(32);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint16_t>(i * 0x0841u);
    const Bytes good = formats::WriteCanvasPicture(picture);
    const Bytes thumbnail = formats::WriteCanvasThumbnail({0xF800, 0x07E0});
    canvas.Add(WithFlag(0, fuzz::Join({good, Bytes(), thumbnail})));
    canvas.Add(WithFlag(1, fuzz::Join({Bytes(good.begin(), good.end() - 3), good, Bytes(1, 7)})));
    // The fuzz target's list of four words: a valid file, the same in the ".bak" copy
    // with one record short, and a record whose word fills its field.
    const std::vector<formats::CyoRecord> words = {
        {"cat", "cat", 0, 1, 0}, {"dog", "dog", 1, 0, 0}, {"sun", "", 2, 2, 0}, {"hat", "h", 3, 2, 1}};
    SeedFolder cyo(root, "cyo_data");
    const Bytes file = formats::WriteCyoData(words);
    cyo.Add(fuzz::Join({file, file}));
    cyo.Add(fuzz::Join({Bytes(), Bytes(file.begin(), file.end() - 128)}));
    std::vector<formats::CyoRecord> full = words;
    full[1].word = "abcdefghijklmnopq";
    cyo.Add(fuzz::Join({formats::WriteCyoData(full), file}));
    SeedFolder meta(root, "meta_info");
    meta.Add("PackageId=QUILLA-EXTRA-000123-A\nShortName=Snow day\nProductId=42\nPartNumber=P-1\n"
             "PackageVersion=1.0\n");
    meta.Add("PackageId=0123456789ABCDEF654321\r\nShortName=\xC3\xA9t\xC3\xA9\r\n");
    SeedFolder settings(root, "settings_text");
    settings.Add(",\nSpeed,3,Rounds,7,Offset,-5,Letter,99,Draw Physics,1,3.Surfing,1");
    settings.Add("::\nRounds::40::Nothing::::Speed::-1");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    WriteAnimSeeds(root);
    WriteTextureSeeds(root);
    WriteFontSeeds(root);
    WriteTileSeeds(root);
    WriteWavSeeds(root);
    WriteStreamedSeeds(root);
    WriteModelSeeds(root);
    WriteTextSeeds(root);
    return 0;
}
