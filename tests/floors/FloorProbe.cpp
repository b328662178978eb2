// Built by the floor probes only: one build reaches into a folder above, one into a folder below.
#if SONGLOOM_PROBE_REACHES_UP
#include "window/MainWindowCore.h"
#else
#include "tracks/TrackGrid.h"
#endif

int SongloomFloorProbe() { return 0; }
