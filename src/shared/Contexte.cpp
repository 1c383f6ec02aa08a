#include "shared/Contexte.h"

#include "shared/Arbres.h"
#include "shared/Lieux.h"
#include "shared/Options.h"
#include "shared/Palais.h"
#include "shared/Panneaux.h"
#include "shared/PersonneCourante.h"
#include "shared/Reglages.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"
#include "shared/TablesGroupes.h"
#include "shared/TablesNoms.h"
#include "shared/VueTheme.h"

struct Contexte::Stockage
{
    TablesNoms noms = TablesNoms::standard();
    TablesAstres astres;
    Options options;
    Modes modes;
    CasesAffichage cases;
    Reglages reglages;
    ResultatsCalendrier calendrier;
    TableArbres arbres;
    PalaisTheme palais;
    ResultatsTheme theme;
    ResultatsPeriodes periodes;

    PanneauEtude panneauEtude;
    PanneauNaissance panneauNaissance;
    Lieux lieux;
    PersonneCourante personne;
    TablesGroupes groupes;
};

Contexte::Contexte(std::unique_ptr<Stockage> stockage)
    : stockage_(std::move(stockage)), noms(stockage_->noms), astres(stockage_->astres),
      options(stockage_->options), modes(stockage_->modes), cases(stockage_->cases),
      reglages(stockage_->reglages), calendrier(stockage_->calendrier), arbres(stockage_->arbres),
      palais(stockage_->palais), theme(stockage_->theme), periodes(stockage_->periodes),
      panneauEtude(stockage_->panneauEtude), panneauNaissance(stockage_->panneauNaissance),
      lieux(stockage_->lieux), personne(stockage_->personne), groupes(stockage_->groupes)
{
}

Contexte::Contexte() : Contexte(std::make_unique<Stockage>()) {}

Contexte::Contexte(Contexte&& autre) noexcept : Contexte(std::move(autre.stockage_))
{
    RepertoireAppli = std::move(autre.RepertoireAppli);
    SeparateurDate = std::move(autre.SeparateurDate);
    HeureChinEtude = autre.HeureChinEtude;
    FacteurEchelle = autre.FacteurEchelle;
    NumDecennie = autre.NumDecennie;
}

Contexte::~Contexte() = default;

VueTheme Contexte::vueTheme() const
{
    return {noms, astres, options, palais, theme, calendrier, periodes, panneauNaissance};
}
