#pragma once
// Test agents that write what happens to them into a shared journal, so a test can
// check the order of hooks, updates, parent changes and deletions.
#include "engine/core/AgentContainer.h"
#include "engine/core/ContextPool.h"
#include "engine/world/Entity.h"

#include <functional>
#include <string>
#include <vector>

namespace agentprobe
{
typedef std::vector<std::string> Journal;

// Records every hook it passes through as "<name>.<what>".
template <typename Base>
class Probe : public Base
{
public:
    Probe(il::ContextPool& pool, const std::string& name, Journal& journal)
        : Base(pool), m_name(name), m_journal(journal)
    {
    }
    ~Probe() override { Note("delete"); }

    void Init() override
    {
        Note("init");
        Base::Init();
    }
    void Deinit() override
    {
        Note("deinit");
        Base::Deinit();
    }
    void Update(il::u32 ms) override
    {
        Note("update" + std::to_string(ms));
        if (m_onUpdate)
            m_onUpdate();
    }
    void SetParent(il::Agent* parent) override
    {
        Note(parent == nullptr ? "unparent" : "parent");
        Base::SetParent(parent);
    }
    void PrepareForUnload() override { Note("prepareForUnload"); }
    void OnChildDestroyed(il::Agent* child) override
    {
        Note("childDestroyed");
        m_children.push_back(child);
    }

    std::function<void()> m_onUpdate;
    std::vector<il::Agent*> m_children;

protected:
    void EnableImpl() override { Note("enable"); }
    void DisableImpl() override { Note("disable"); }

    void Note(const std::string& what) { m_journal.push_back(m_name + "." + what); }

private:
    std::string m_name;
    Journal& m_journal;
};

typedef Probe<il::Agent> ProbeAgent;

// An entity whose animation lookups are recorded; it has no animation.
class ProbeEntity : public Probe<il::Entity>
{
public:
    using Probe<il::Entity>::Probe;
    il::Animation* GetAnimation() override
    {
        Note("animation");
        return nullptr;
    }
    void SetPosition(const il::Vector3& position) override { m_position = position; }
    il::Vector3 GetPosition() const override { return m_position; }

private:
    il::Vector3 m_position;
};

// Hears agents' events and records the source and event words.
class ProbeListener : public il::EventListener<il::Agent>
{
public:
    ProbeListener(const std::string& name, Journal& journal) : m_name(name), m_journal(journal) {}
    void OnEventOccurred(il::Agent* source, const il::EventData* data) override
    {
        m_sources.push_back(source);
        m_journal.push_back(m_name + ".event" + std::to_string(data->m_uType) + "," + std::to_string(data->m_uParam));
    }

    std::vector<il::Agent*> m_sources;

private:
    std::string m_name;
    Journal& m_journal;
};
} // namespace agentprobe
