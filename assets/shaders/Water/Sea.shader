// The sea of the endless beach.
#pragma shader "Quillmarsh/Beach/Sea"
#pragma queue 2600
// Drawn a little nearer than it is, or the ground would show through in dots along the line where the two cross.
#pragma pass Forward cull=Off zwrite=Off blend=One,OneMinusSrcAlpha offset=-0.5,-2

#include "Water/Sea.glsl"
