/*
 * Builds the renderer's mesh drawers. A table built at compile time holds one factory for each
 * mask from 0 to 31, and each makes the GpuRenderFunction whose template flags are that mask's
 * bits. Create checks the range and then looks up the mask.
 */
#include "engine/render3d/RenderFunction.h"

#include "engine/core/Debug.h"
#include "engine/render3d/GpuRenderFunction.h"

#include <array>
#include <utility>

namespace il
{
RenderFunctionCounts RenderFunction::sm_counts = {0, 0, 0, 0, 0, 0};

void ReportSmallBuffer(u32 mask, unsigned long size)
{
    AutomationPrintf("RenderFunction %u: a buffer of %lu bytes holds no triangle; nothing is drawn\n", mask, size);
}

namespace
{
typedef RenderFunction* (*Factory)();

template <u32 MASK>
RenderFunction* Make()
{
    // Mask 11 (TEXTURE, BLEND, NORMALS) makes GpuRenderFunction<true, true, true, false, false>,
    // because the template takes the normals flag first.
    return new GpuRenderFunction<(MASK & RenderFunction::NORMALS) != 0, (MASK & RenderFunction::TEXTURE) != 0,
                                 (MASK & RenderFunction::BLEND) != 0, (MASK & RenderFunction::COLORS) != 0,
                                 (MASK & RenderFunction::DECAL) != 0>();
}

template <u32... MASKS>
constexpr std::array<Factory, sizeof...(MASKS)> MakeTable(std::integer_sequence<u32, MASKS...>)
{
    return {{&Make<MASKS>...}};
}

// Entry i makes the member whose mask is i.
const std::array<Factory, RenderFunction::COUNT> FACTORIES =
    MakeTable(std::make_integer_sequence<u32, RenderFunction::COUNT>());
} // namespace

RenderFunction* RenderFunction::Create(u32 mask) { return mask < COUNT ? FACTORIES[mask]() : nullptr; }
} // namespace il
