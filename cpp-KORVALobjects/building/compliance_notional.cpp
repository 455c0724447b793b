#include "compliance.h"

#include "notional_object.h"

void COMPLIANCE::Notional(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, RUVO &ruvoNot) {
  const int actual = ObjectIndex();
  const BObject &object = ruvo.ObjectAt(actual);
  NotionalObject compliance(object.name, object.classindex, object.classname);
  // The run-type codes; every other keyword takes its default when the file is read back.
  for (const char *keyword : {"BR-TYPE", "EPC-TYPE", "SHELL-AND-CORE", "BR-STAGE"})
    compliance.AddCode(keyword, ruvo.Vcod(actual, keyword));
  compliance.AppendTo(ruvoNot);
}
