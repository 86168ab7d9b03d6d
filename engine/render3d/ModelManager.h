#pragma once
// The process-wide cache of loaded models by the hash of their path. The framework
// title creates it at entry and destroys it (with every cached model) at leaving; the
// screen transitions load, take, release and unload their models through it.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"

#include <map>
#include <string>

namespace il
{
class ModelFile;

class ModelManager : public NoCopy
{
public:
    static ModelManager* sm_pInstance;

    static void Create();
    // Deletes every cached model, whatever its reference count.
    static void Destroy();

    // Caches a new model of the path unless one is cached (then nothing changes, not
    // even the slot count); a file that cannot be loaded is cached without data.
    void Load(const std::string& path, u32 keyFrameCacheSlots);
    // The cached model with one reference more; null when none is cached or it has no
    // data (a model without data must not be instanced).
    ModelFile* GetModel(const std::string& path);
    // One reference less; the model stays cached.
    void ReleaseModel(ModelFile* model);
    // Deletes the cached model of the path when nothing references it; a referenced
    // model is kept (logged), since its instances still read it.
    void UnLoad(const std::string& path);

    ModelFile* FindModel(const std::string& path) const;
    u32 GetModelCount() const { return static_cast<u32>(m_models.size()); }

private:
    ModelManager() = default;
    ~ModelManager() override;

    std::map<u32, ModelFile*> m_models;
};
} // namespace il
