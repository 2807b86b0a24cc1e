// The ground of the endless beach.
#pragma shader "Quillmarsh/Beach/Sand"
#pragma queue 2450
#pragma pass Forward
#pragma pass ShadowCaster

#include "Ground/Sand.glsl"
