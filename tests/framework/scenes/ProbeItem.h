#pragma once
// A sequencer item for tests of sequencers and of items that hold other items.
#include "framework/scenes/SequencerItem.h"

#include <functional>
#include <string>
#include <vector>

namespace scenetest
{
typedef std::vector<std::string> Log;

// An item that logs its calls as "<name><call>": I Initialize, U<ms> Update,
// T Terminate, D deletion. It runs for `frames` updates after its first, or ends
// itself inside Initialize; an optional action runs inside its Update.
class Probe : public ilfw::SequencerItem
{
public:
    Probe(Log& log, const std::string& name, int frames = 0, il::u32 id = 0)
        : ilfw::SequencerItem(id), m_log(log), m_name(name), m_iFrames(frames)
    {
    }
    ~Probe() override { m_log.push_back(m_name + "D"); }

    void Initialize() override
    {
        m_log.push_back(m_name + "I");
        if (m_bEndInInitialize)
            SetActive(false);
    }
    bool Update(il::u32 ms) override
    {
        m_log.push_back(m_name + "U" + std::to_string(ms));
        if (m_action)
            m_action();
        return m_iFrames-- > 0;
    }
    void Terminate() override
    {
        m_log.push_back(m_name + "T");
        ilfw::SequencerItem::Terminate();
    }

    bool m_bEndInInitialize = false;
    std::function<void()> m_action;

private:
    Log& m_log;
    std::string m_name;
    int m_iFrames;
};

} // namespace scenetest
