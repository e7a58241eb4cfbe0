#pragma once

#include "common/druck/TfrmBelegdruck.h"
#include "common/register/TfrmRegie.h"
#include "transport/Dpd.h"

// "Regiezentrum: Deutscher Paket Dienst DPD", the register of DPD labels.
using TfrmRegieDPD = Familienregister<DpdPaketaufkleber>;

// The print dialog of a DPD label.
using TfrmDPD_D = Familiendruck<DpdPaketaufkleber>;
