/*
 * Copies the beach's numbers into shader globals, so a field changed later needs another call to
 * reach them.
 */
#include "Beach/Model/BeachParams.h"

#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::Beach {

void BeachParams::SetGlobals() const
{
    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_BF_Coast", CoastVector());
    globals.Set("_BF_Shape", ShapeVector());
    globals.Set("_BF_Head", HeadVector());
}

}  // namespace Quillmarsh::Beach
