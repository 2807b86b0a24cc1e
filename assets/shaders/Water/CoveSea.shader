// The sea of the cove.
#pragma shader "Quillmarsh/LookDev/Sea"
#pragma queue 2600
#pragma pass Forward cull=Off zwrite=Off blend=One,OneMinusSrcAlpha offset=-0.5,-2

#define COVE
#include "Water/Sea.glsl"
