//{{NO_DEPENDENCIES}}
// Microsoft Visual C++ generated include file.
// Used by poem.rc
//
#define IDS_APP_TITLE                   101
#define IDS_VERSION_FORMAT              102
#define IDR_POEM                        103
#define IDR_MAINMENU                    104
#define IDM_EXIT                        40001
#define IDM_ABOUT                       40002

// Next default values for new objects
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        105
#define _APS_NEXT_COMMAND_VALUE         40003
#define _APS_NEXT_CONTROL_VALUE         1001
#define _APS_NEXT_SYMED_VALUE           101
#endif
#endif
