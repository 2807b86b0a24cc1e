// The look in force, as LookGlobals.cpp and the components named below publish it. Colours are linear; see
// LookDevProfile.h for what each number means.

layout(std140) uniform LookGlobals {
    vec4 _LD_SunDir;         // towards the key light
    vec4 _LD_SkyDiscDir;     // towards the drawn sun or moon
    vec4 _LD_SunColor;       // times its intensity
    vec4 _LD_SkyZenith;
    vec4 _LD_SkyHorizon;
    vec4 _LD_SkyGround;
    vec4 _LD_SunDisc;        // cosine of the disc's radius, power and intensity of its glow, power of the horizon band
    vec4 _LD_AmbientSky;     // times the fill's intensity
    vec4 _LD_AmbientGround;
    vec4 _LD_Swash;          // period, reach, run-up fraction, depth per metre
    vec4 _LD_Wet;            // metres beyond the reach, edge noise, seconds of sheen, edge softness
    vec4 _LD_Foam;           // width of the front, scale of the lace, intensity, trailing
    vec4 _LD_WaterScatter;
    vec4 _LD_WaterAbsorb;    // per metre
    vec4 _LD_Rain;           // intensity, metres per drop, reflectance when soaked, strength of the rings
    vec4 _LD_Fog;            // colour, density
    vec4 _LD_Haze;           // density, start, the silhouettes' share
    vec4 _LD_Clouds;         // cover, scale, sun rim, softness
    vec4 _LD_CloudLit;
    vec4 _LD_CloudShade;
    vec4 _LD_Bio;            // colour, intensity
    vec4 _LD_BioCreature;    // colour, glow
    vec4 _LD_ExamineFocus;   // metres at which the blur begins and is full, brightness behind, amount
    vec4 _LD_ExamineLight;   // black unless something is examined

    vec4 _LD_TrueSun;        // DemoSunPath: towards the sun, also below the horizon; w: 1 when it is given

    // DemoFlashlight
    vec4 _LD_TorchPos;       // w: how far it is switched on
    vec4 _LD_TorchDir;       // w: cosine of half its cone
    vec4 _LD_TorchColor;     // w: cosine of half its core

    // A fixed scene's maps lie at (ground point - xy) * zw.
    vec4 _LD_ShoreMapRect;
    vec4 _LD_ObjectContactRect;

    float _LD_Time;
    float _LD_ReflectionStrength;
    float _LD_DirectSpecular;
    float _LD_GlobalWet;
    float _LD_ExamineRim;    // 0 unless something is examined
    float _LD_ObjectsOn;
    float _LD_GroundBaked;
    float _LD_GroundTile;
    float _LD_TorchRange;
    float _LD_TideLevel;     // DemoClock
    float _LD_CloudDrift;    // DemoWeather
    float _LD_SkyCubeOn;     // SkyCube
    float _LD_Ablate;        // the benches
};

// 1 when the clouds have closed into one sheet.
float Overcast()
{
    return smoothstep(0.65, 0.95, _LD_Clouds.x);
}

// Features that a bench leaves out to learn what they cost.
const int AblateRelief = 1;
const int AblateCracks = 2;
const int AblateCobbles = 4;
const int AblateWater = 8;
const int AblateColorVariation = 16;
const int AblateCaustics = 32;
const int AblateRipples = 64;
const int AblateSkyReflection = 128;
const int AblateShadows = 256;
const int AblateFoam = 512;
const int AblateSwell = 1024;
const int AblateFog = 2048;
const int AblateGroundMaps = 4096;

bool Ablated(int feature)
{
    return (int(_LD_Ablate) & feature) != 0;
}
