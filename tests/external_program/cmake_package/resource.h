#define IDR_POEM 101
#define IDS_TITLE 102
