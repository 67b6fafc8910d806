// Identifiers of the resources in Tessivane.rc, shared by the script and the program.

#define IDS_APP_TITLE 103
#define IDD_ABOUTBOX 103
#define IDM_ABOUT 104
#define IDI_TESSIVANE 108
#define IDC_TESSIVANE 109
#define IDM_EXIT 32771

#define IDC_STATIC (-1)
