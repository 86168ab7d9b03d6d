/*
 * Accumulates level text in memory and writes it out in one go. Each element method starts with
 * Header, which leaves the line open so that the following Line call appends its tokens after the
 * id and ends the line. Agent records follow the same pattern with their type hash and name. Save
 * copies the text byte for byte into a file.
 */
#include "tools/formats/LevelWriter.h"

#include "engine/core/Hash.h"

namespace formats
{
void LevelWriter::Header(const std::string& type, const std::string& name, uint32_t id)
{
    // No newline is written here, so the caller's next Line puts its tokens on the same line, e.g.
    // "<hash> Arena 0 0 0 0 0 ...".
    m_text += std::to_string(il::HashLiteral(type.c_str())) + " " + name + " " + std::to_string(id);
}

void LevelWriter::Line(const std::vector<int64_t>& tokens)
{
    // Every token takes a leading space, so an empty list writes only the newline.
    for (const int64_t token : tokens)
        m_text += " " + std::to_string(token);
    m_text += m_newline;
}

void LevelWriter::Arena(const std::string& type, const LevelArena& arena)
{
    // The header counts are agents, attribute pairs over all agents, action lists, and actions
    // over all lists; two agents with 1 and 3 attributes give 4 pairs.
    int64_t pairs = 0, actions = 0;
    for (const LevelAgent& agent : arena.agents)
        pairs += static_cast<int64_t>(agent.attributes.size());
    for (const auto& list : arena.actionLists)
        actions += static_cast<int64_t>(list.size());
    std::vector<int64_t> counts = {static_cast<int64_t>(arena.agents.size()), pairs,
                                   static_cast<int64_t>(arena.actionLists.size()), actions};
    // An override replaces all four counts at once and can have any length.
    if (!arena.countOverride.empty())
        counts = arena.countOverride;
    Header(type, arena.name, arena.id);
    std::vector<int64_t> head = {arena.left, arena.right, arena.top, arena.bottom};
    head.insert(head.end(), counts.begin(), counts.end());
    Line(head);
    for (const LevelAgent& agent : arena.agents)
    {
        m_text += std::to_string(agent.type) + " " + agent.name;
        std::vector<int64_t> record = {agent.style, static_cast<int64_t>(agent.attributes.size()), agent.x, agent.y};
        for (const LevelAttribute& attribute : agent.attributes)
        {
            record.push_back(attribute.key);
            record.push_back(attribute.value);
        }
        Line(record);
    }
    std::vector<int64_t> sizes;
    for (const auto& list : arena.actionLists)
        sizes.push_back(static_cast<int64_t>(list.size()));
    // One line of per-list sizes comes before the actions, which then follow list by list, one per
    // line.
    Line(sizes);
    for (const auto& list : arena.actionLists)
        for (const LevelAction& action : list)
            Line({action.agent, action.key, action.value});
}

void LevelWriter::Paths(const LevelPaths& paths)
{
    Header("Path", paths.name, paths.id);
    Line({static_cast<int64_t>(paths.paths.size())});
    for (const LevelPathRecord& path : paths.paths)
    {
        Line({static_cast<int64_t>(path.points.size())});
        for (const LevelPathPoint& p : path.points)
            Line({p.x, p.y, p.tangentX, p.tangentY, p.value, p.distance});
        Line({static_cast<int64_t>(path.triggers.size())});
        for (const LevelPathTrigger& trigger : path.triggers)
            Line({trigger.distance, trigger.id});
    }
}

void LevelWriter::Strings(const LevelStrings& strings)
{
    Header("StringTable", strings.name, strings.id);
    Line({static_cast<int64_t>(strings.lines.size())});
    for (const std::string& line : strings.lines)
        m_text += line + m_newline;
}

void LevelWriter::Geometry(const std::string& type, const LevelGeometry& geometry)
{
    Header(type, geometry.name, geometry.id);
    std::vector<int64_t> head = {geometry.kind};
    // Only open-line geometry carries the line value between the kind and the shape count.
    if (geometry.kind == 1)
        head.push_back(geometry.lineValue);
    head.push_back(static_cast<int64_t>(geometry.shapes.size()));
    Line(head);
    for (const auto& shape : geometry.shapes)
    {
        std::vector<int64_t> tokens = {static_cast<int64_t>(shape.size())};
        for (const LevelPoint& point : shape)
        {
            tokens.push_back(point.x);
            tokens.push_back(point.y);
        }
        Line(tokens);
    }
}

bool LevelWriter::Save(const std::string& path) const { return SaveFile(path, Bytes(m_text.begin(), m_text.end())); }
} // namespace formats
