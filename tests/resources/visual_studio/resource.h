//{{NO_DEPENDENCIES}}
// Microsoft Visual C++ generated include file.
// Used by VisualStudio.rc
//
#define IDR_POEM                        101
#define IDR_TABLE                       102
#define IDS_GREETING                    103
#define IDD_ABOUT                       104
#define IDC_NAME                        1000

// Next default values for new objects
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        105
#define _APS_NEXT_COMMAND_VALUE         40001
#define _APS_NEXT_CONTROL_VALUE         1001
#define _APS_NEXT_SYMED_VALUE           101
#endif
#endif

// Declarations a program's header holds beside its ids; the resource compiler skips them.
typedef struct tagGREETING {
    const char *text[2];
    int count;
} GREETING;
int ShowGreeting(const GREETING *greeting);
#define GREETING_COUNT(g) ((g)->count)
