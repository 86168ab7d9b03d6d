// ".mmd" models: read whole and streamed (with one to three cache slots, by the
// input's first byte), then, where a model loaded, an instance plays every sequence
// (the later ones cross-fading from the earlier) and is drawn by a model renderer
// frame by frame, as the screen transitions draw theirs.
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/ModelRenderer.h"
#include "tests/fuzz/FuzzTitle.h"

#include <algorithm>

namespace
{
void PlayAndDraw(il::ModelFile& model)
{
    il::ModelInstance instance(&model);
    il::ModelRenderer renderer;
    renderer.AddModel(&instance);
    const il::u32 sequences = std::min<il::u32>(model.GetSequenceCount(), 4);
    for (il::u32 s = 0; s < sequences; ++s)
    {
        instance.Play(model.GetSequence(s)->id, s == 0 ? 0 : 40);
        for (il::u32 frame = 0; frame < 4; ++frame)
        {
            renderer.Update(frame == 0 ? 0 : 17);
            renderer.Draw();
        }
    }
    renderer.RemoveModel(&instance);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    if (size < 1)
        return 0;
    const std::string path = title.Write("Models/Fuzz.mmd", fuzz::Bytes(bytes + 1, bytes + size));
    for (il::u32 slots : {0u, 1u + bytes[0] % 3u})
    {
        il::ModelFile model(path, slots);
        if (model.HasData())
            PlayAndDraw(model);
    }
    return 0;
}
