/*
 * Gives the message component its constructor and registers it by name so that stored settings
 * load into it. The animation, blending, dragging, shadow and both fonts load as nested objects
 * through their getters, while borders, placement and the flags load as properties through their
 * setters.
 */
#include "skin/controls/zel_message.h"

#include "runtime/ClassRegistry.h"

// Every setting starts from its member default; the constructor only passes the owner on.
TZelMessage::TZelMessage(TComponent* owner) : TComponent(owner) {}

static const bool registered = RegisterClass<TZelMessage>("TZelMessage", "TComponent")
                                   .Object("Animation", &TZelMessage::Animation)
                                   .Object("Blending", &TZelMessage::Blending)
                                   .Property("BorderIcons", &TZelMessage::SetBorderIcons)
                                   .Object("ButtonFont", &TZelMessage::ButtonFont)
                                   .Object("Dragging", &TZelMessage::Dragging)
                                   .Property("Global", &TZelMessage::SetGlobal)
                                   .Object("MessageFont", &TZelMessage::MessageFont)
                                   .Property("Position", &TZelMessage::SetPosition)
                                   .Object("Shadow", &TZelMessage::Shadow)
                                   .Property("ShowButtonGlyph", &TZelMessage::SetShowButtonGlyph)
                                   .Property("ShowIconImage", &TZelMessage::SetShowIconImage)
                                   .Property("ShowHints", &TZelMessage::SetShowHints)
                                   .Property("StayOnTop", &TZelMessage::SetStayOnTop)
                                   .Done();
