// Identifiers of the resources in Tessivane.rc, shared by the script and the program.

#define IDS_APP_TITLE 103
#define IDD_ABOUTBOX 103
#define IDM_ABOUT 104
#define IDI_TESSIVANE 108
// The menu bar and its accelerator table.
#define IDR_MAINMENU 109
// The program's name in capitals, in the string table.
#define IDS_APP_NAME_CAPITALS 109
#define IDM_EXIT 32771

#define IDC_STATIC (-1)
