#pragma once
// Writer of level files (".fun"): text of whitespace-separated decimal tokens, each
// element introduced by the djb2 hash of its type name. Elements are added in file
// order by payload kind; the kind's name is the element type, so a further element
// type with an existing payload ("AutomaticArena" with the arena payload, "Ladder"
// and "PassThrough" with the geometry payload) needs no new code. Agent records
// carry their agent type's hash, so new agent kinds need none either. Lines end in
// LF or CR-LF; a string table's strings are one per line.
#include "tools/formats/ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace formats
{
struct LevelAttribute
{
    uint32_t key; // hash of the attribute name
    int32_t value;
};

struct LevelAgent
{
    uint32_t type; // hash of the agent type name, e.g. "SpawnPoint"
    std::string name = "Agent";
    uint32_t style = 0;
    int32_t x = 0, y = 0;
    std::vector<LevelAttribute> attributes;
};

struct LevelAction
{
    uint32_t agent; // index in the arena's list
    uint32_t key;
    int32_t value;
};

// "Arena", "Global" and "AutomaticArena". The header counts are derived from the
// records unless overridden (to write damaged files).
struct LevelArena
{
    std::string name = "Arena";
    uint32_t id = 0;
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    std::vector<LevelAgent> agents;
    std::vector<std::vector<LevelAction>> actionLists;
    // When set, written in place of the derived header counts A, T, L, N.
    std::vector<int64_t> countOverride;
};

struct LevelPathPoint
{
    int32_t x, y, tangentX, tangentY, value, distance;
};

struct LevelPathTrigger
{
    int32_t distance;
    uint32_t id;
};

struct LevelPathRecord
{
    std::vector<LevelPathPoint> points;
    std::vector<LevelPathTrigger> triggers;
};

// "Path": several path records in one element.
struct LevelPaths
{
    std::string name = "Paths";
    uint32_t id = 0;
    std::vector<LevelPathRecord> paths;
};

// "StringTable".
struct LevelStrings
{
    std::string name = "Strings";
    uint32_t id = 0;
    std::vector<std::string> lines;
};

struct LevelPoint
{
    int32_t x, y;
};

// "Wall", "Ladder" and "PassThrough": kind 0 solid shapes, 1 open lines (with a line
// value), 2 closed lines.
struct LevelGeometry
{
    std::string name = "Geometry";
    uint32_t id = 0;
    int32_t kind = 0;
    int32_t lineValue = 0;
    std::vector<std::vector<LevelPoint>> shapes;
};

class LevelWriter
{
public:
    explicit LevelWriter(bool crlf = false) : m_newline(crlf ? "\r\n" : "\n") {}

    // The element type name decides the element id; the payload its layout.
    void Arena(const std::string& type, const LevelArena& arena);
    void Paths(const LevelPaths& paths);
    void Strings(const LevelStrings& strings);
    void Geometry(const std::string& type, const LevelGeometry& geometry);
    // Text copied as it stands (damaged or unknown elements).
    void Raw(const std::string& text) { m_text += text; }

    const std::string& Text() const { return m_text; }
    bool Save(const std::string& path) const;

private:
    void Header(const std::string& type, const std::string& name, uint32_t id);
    // Appends the tokens separated by spaces, then ends the line.
    void Line(const std::vector<int64_t>& tokens);

    std::string m_newline;
    std::string m_text;
};
} // namespace formats
