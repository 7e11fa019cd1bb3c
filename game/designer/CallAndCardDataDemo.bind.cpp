/*
 * Registers the set editor as a component together with the folder path and the UI references it
 * works with. Working state such as filePath, allData and currentDatas is not listed, since
 * CallAndCardDataDemo.cpp builds it while the editor runs. Awake tests the controls it wires for
 * null, so a control left unset loses its own function and the others keep working.
 */
#include "game/designer/CallAndCardDataDemo.h"

#include "game/designer/CallGoup.h"
#include "game/designer/CardGroup.h"
#include "game/designer/MarkGroup.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

void CallAndCardDataDemo::RegisterType(engine::TypeRegistry& registry)
{
    // The strings are the registered names, odd spellings such as DeleBtn and cardGoups included.
    // The order inside cardGoups matters, because entry 0 displays card 0.
    registry.Type<CallAndCardDataDemo>("CallAndCardDataDemo", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("baseFilePath", &CallAndCardDataDemo::baseFilePath)
        .Field("loadDro", &CallAndCardDataDemo::loadDro)
        .Field("createNameInp", &CallAndCardDataDemo::createNameInp)
        .Field("createEndBtn", &CallAndCardDataDemo::createEndBtn)
        .Field("saveBtn", &CallAndCardDataDemo::saveBtn)
        .Field("updateBtn", &CallAndCardDataDemo::updateBtn)
        .Field("cardNumberDro", &CallAndCardDataDemo::cardNumberDro)
        .Field("dataIndexDro", &CallAndCardDataDemo::dataIndexDro)
        .Field("AddBtn", &CallAndCardDataDemo::AddBtn)
        .Field("DeleBtn", &CallAndCardDataDemo::DeleBtn)
        .Field("dataNameInp", &CallAndCardDataDemo::dataNameInp)
        .Field("dataIndexInp", &CallAndCardDataDemo::dataIndexInp)
        .Field("refreshBtn", &CallAndCardDataDemo::refreshBtn)
        .Field("showBtn", &CallAndCardDataDemo::showBtn)
        .Field("removeBtn", &CallAndCardDataDemo::removeBtn)
        .Field("addMarkBtn", &CallAndCardDataDemo::addMarkBtn)
        .Field("selectStep", &CallAndCardDataDemo::selectStep)
        .Field("markIndexTex", &CallAndCardDataDemo::markIndexTex)
        .Field("boxToggle", &CallAndCardDataDemo::boxToggle)
        .Field("cardGoups", &CallAndCardDataDemo::cardGoups)
        .Field("callGoup", &CallAndCardDataDemo::callGoup)
        .Field("markGoup", &CallAndCardDataDemo::markGoup);
}
