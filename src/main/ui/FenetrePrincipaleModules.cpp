/*
 * Opens, reuses and closes the main window's secondary windows: modules, Yi King, search,
 * documents, cities and transfer windows. The modules and search windows are created once as modal
 * dialogs. Each gets callbacks into the main window for redrawing the chart, pressing method
 * buttons, changing the study date and reaching the documents window. A second request only raises
 * the existing window. At shutdown, fenetreEnTravail asks busy windows to close and delays the
 * program's own close until they are destroyed, while fermeFenetres closes every visible child
 * window.
 */
#include "exchange/ui/FenetreFichiersExport.h"
#include "exchange/ui/FenetreTransfert.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "inspector/ui/FenetreYiKing.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetreSaisieVille.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "platform/fenetres/ui/PlaceFenetre.h"
#include "platform/page/ui/VuePage.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"
#include "studies/ui/FenetreRecherche.h"

#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

namespace principal
{

principal::FenetreModules* FenetrePrincipale::fenetreModules() const
{
    return fenetreModules_.data();
}

inspecteur::FenetreYiKing* FenetrePrincipale::fenetreYiKing() const
{
    return fenetreYiKing_.data();
}

etudes::FenetreRecherche* FenetrePrincipale::fenetreRecherche() const
{
    return fenetreRecherche_.data();
}

inspecteur::FenetreCaracteristiques* FenetrePrincipale::fenetreCaracteristiques() const
{
    return fenetreCaracteristiques_.data();
}

rapports::FenetreDocuments* FenetrePrincipale::fenetreDocuments() const
{
    return fenetreDocuments_.data();
}

void FenetrePrincipale::ouvreModules()
{
    // An existing modules window is only raised and returned from, so a second one is never
    // created while this pointer still holds the first.
    if (fenetreModules_)
    {
        fenetreModules_->raise();
        return;
    }
    principal::ServicesModules s;
    s.EnfonceMethodes = [this] { enfonceMethodes(); };
    // Le thème tel que le module le demande, pages de calendrier comprises ; sans lui, le module
    // s'arrête.
    s.AfficheTheme = [this](const theme::DemandeTheme& demande) { return themePret(demande); };
    s.BasculePanneau = [this] { choisitOnglet(1); };
    s.ToucheDocuments = [this]
    {
        // The documents window is created on first request, with the partner site shown once at
        // creation, and the same instance is returned afterwards.
        if (!fenetreDocuments_)
        {
            fenetreDocuments_ = new rapports::FenetreDocuments(contexte_, donnees_, *dialogues_, this);
            fenetreDocuments_->montreSitePartenaire(rapports::AdresseSitePartenaire(contexte_.reglages));
        }
        return fenetreDocuments_.data();
    };
    s.TraiteUranologie = [this](page::ControlePage& page, uranologie::ProgressionUranologie progression)
    { return ecritUranologie(page, std::move(progression)); };
    s.MontreYiKing = [this] { ouvreYiKing(); };
    s.MontreRecherche = [this](int ModeRecherche) { ouvreRecherche(ModeRecherche); };
    fenetreModules_ = new principal::FenetreModules(contexte_, donnees_, *dialogues_, std::move(s), this);
    // exec blocks until the modal dialog ends, and the callbacks in s run from inside it, reaching
    // the main window through the captured this.
    fenetreModules_->exec();
}

void FenetrePrincipale::enfonceMethodes()
{
    // Enfoncés sans redessiner : la fenêtre qui les enfonce demande ensuite le thème elle-même.
    for (const char* cle : {"Portails", "AstresMobiles"})
    {
        QToolButton* bouton = boutonOutils(QString::fromLatin1(cle));
        // The blocker stops toggled signals, so checking both buttons starts no redraw; the caller
        // asks for the theme afterwards, as Redessine does in ouvreRecherche.
        const QSignalBlocker bloque(bouton);
        bouton->setChecked(true);
    }
}

void FenetrePrincipale::ouvreYiKing()
{
    if (!fenetreYiKing_)
    {
        // Created once with this as parent; the remembered size "TailleFenYiKing" is applied only
        // here, so later openings reuse the existing window as it was left.
        fenetreYiKing_ = new inspecteur::FenetreYiKing(contexte_.noms, donnees_.HEXAGRAMMES, *dialogues_,
                                                       inspecteur::MinuteurHorloge,
                                                       inspecteur::Oracle::graineSysteme(), {}, this);
        plateforme::PlaceFenetre(*fenetreYiKing_, *vuePage_,
                                 tailleRetenue(QStringLiteral("TailleFenYiKing")));
        fenetreYiKing_->montreSitePartenaire(rapports::AdresseSitePartenaire(contexte_.reglages));
    }
    // show, raise and activateWindow together bring a hidden or covered window to the front with
    // focus.
    fenetreYiKing_->show();
    fenetreYiKing_->raise();
    fenetreYiKing_->activateWindow();
}

void FenetrePrincipale::ouvreRecherche(int ModeRecherche)
{
    if (fenetreRecherche_)
    {
        fenetreRecherche_->raise();
        return;
    }
    etudes::LienRecherche lien;
    lien.Redessine = [this](const theme::DemandeTheme& demande)
    {
        // The method buttons are checked silently before the theme is drawn, so the chart
        // requested by the search window matches them.
        enfonceMethodes();
        return themePret(demande);
    };
    lien.ChoisitDateEtude = [this](ValeurDate dateHeure)
    {
        {
            // Only the time change is silenced; the date change and the following Cal322_Click
            // then work with both new values.
            const QSignalBlocker bloque(panneauEtude_->heureEtude);
            panneauEtude_->heureEtude->setTime(QTime(dateHeure.heure(), dateHeure.minute()));
        }
        panneauEtude_->dateEtude->setDate(dateHeure.dateSeule());
        Cal322_Click();
    };
    fenetreRecherche_ =
        new etudes::FenetreRecherche(contexte_, donnees_, *dialogues_, std::move(lien), ModeRecherche, this);
    fenetreRecherche_->exec();
}

bool FenetrePrincipale::fenetreEnTravail()
{
    // Null entries, for windows never opened or already destroyed, are skipped in the loop below.
    QList<QWidget*> fenetres{fenetreModules_.data(), fenetreRecherche_.data()};
    for (echange::ui::FenetreTransfert* transfert : findChildren<echange::ui::FenetreTransfert*>())
        fenetres << transfert;
    bool enTravail = false;
    for (QWidget* fenetre : fenetres)
    {
        if (!fenetre || !fenetre->isVisible())
            continue;
        fenetre->close();
        // A window still visible after close() refused to close because it is still working.
        if (!fenetre->isVisible())
            continue;
        // Elle finit son travail et se ferme ensuite : le programme la suit.
        enTravail = true;
        fermetureDemandee_ = true;
        // Once that window is destroyed, the main window retries its own close on the next
        // event-loop turn, not inside the destroyed signal; SingleShotConnection drops the link
        // after the first emission.
        connect(
            fenetre, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { close(); }); },
            Qt::SingleShotConnection);
    }
    return enTravail;
}

void FenetrePrincipale::fermeFenetres()
{
    // La fenêtre des caractéristiques garde sa place en se fermant ; celle des commentaires
    // enregistre le sien (les bases sont encore ouvertes).
    QList<QWidget*> fenetres{fenetreModules_.data(),   fenetreRecherche_.data(),        fenetreYiKing_.data(),
                             fenetreDocuments_.data(), fenetreCaracteristiques_.data(), rapport_.data(),
                             fenetreCommentaires_};
    if (fenetreVilles_)
        fenetres << fenetreVilles_->fenetreSaisie() << fenetreVilles_;
    for (echange::ui::FenetreTransfert* transfert : findChildren<echange::ui::FenetreTransfert*>())
        fenetres << transfert;
    for (echange::ui::FenetreFichiersExport* fichiers : findChildren<echange::ui::FenetreFichiersExport*>())
        fenetres << fichiers;
    for (QWidget* fenetre : fenetres)
        if (fenetre && fenetre->isVisible())
            fenetre->close();
    // Les fenêtres d'études se ferment avec le programme.
    fenetresEtudes_.clear();
}

} // namespace principal
