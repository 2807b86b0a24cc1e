// The ground of the cove.
#pragma shader "Quillmarsh/LookDev/Sand"
#pragma queue 1999
#pragma pass Forward
#pragma pass ShadowCaster

#define COVE
#include "Ground/Sand.glsl"
