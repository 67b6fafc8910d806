// Vesko: the in-house window framework. Including this header gives a program all of it.
#ifndef VESKO_H
#define VESKO_H

#include "Application.h"
#include "Bitmap.h"
#include "DeviceContext.h"
#include "ErrorReport.h"
#include "GdiObject.h"
#include "Menu.h"
#include "MessagePump.h"
#include "Timer.h"
#include "Window.h"
#include "WindowBase.h"
#include "WindowClass.h"

#endif
