// The sea of the cove.
#pragma shader "Quillmarsh/LookDev/Sea"
#pragma queue 2600
#pragma pass Forward cull=Off zwrite=Off blend=One,OneMinusSrcAlpha

#define COVE
#include "Water/Sea.glsl"
