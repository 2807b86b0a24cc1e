// The ground of the endless beach.
#pragma shader "Quillmarsh/Beach/Sand"
#pragma queue 1999
#pragma pass Forward
#pragma pass ShadowCaster

#include "Ground/Sand.glsl"
