// The sea of the endless beach.
#pragma shader "Quillmarsh/Beach/Sea"
#pragma queue 2600
#pragma pass Forward cull=Off zwrite=Off blend=One,OneMinusSrcAlpha

#include "Water/Sea.glsl"
