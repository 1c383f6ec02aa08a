#pragma once

#include "main/ui/FenetreModules.h"
#include "main/ui/FenetrePrincipale.h"
#include "platform/db/BaseDonnees.h"
#include "support/DossierEssai.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

// Démarrage sur un dossier de programme d'essai, avec ses réglages à part : rien ne touche aux
// fichiers de l'utilisateur.
inline principal::ParametresDemarrage parametresEssai(const DossierEssai& dossier,
                                                      const QTemporaryDir& reglages)
{
    principal::ParametresDemarrage p;
    p.dossierCourant = dossier.chemin();
    p.dossierUtilisateur = dossier.fichier("inutilise");
    p.donneesInstallees = DossierEssai::donneesConstruites();
    p.dossierReglages = reglages.path();
    return p;
}

// Exécute des instructions SQL d'essai dans un fichier du dossier (des personnes à ajouter…).
inline void executeDans(const QString& fichier, std::initializer_list<const char*> instructions)
{
    plateforme::BaseDonnees base;
    ASSERT_TRUE(base.ouvre(fichier).ok()) << qPrintable(fichier);
    for (const char* sql : instructions)
        ASSERT_TRUE(base.execute(QString::fromUtf8(sql)).ok()) << sql;
}

// La fenêtre principale démarrée et activée sur un dossier d'essai, avec des boîtes de message
// scriptées ; les classes d'essai remplissent le dossier avant d'appeler ouvre().
class FenetreEssai : public ::testing::Test
{
protected:
    void ouvre()
    {
        fenetre =
            std::make_unique<principal::FenetrePrincipale>(parametresEssai(dossier, reglages), &dialogues);
        ASSERT_TRUE(fenetre->demarre());
        ASSERT_TRUE(fenetre->premiereActivation());
        dialogues.messages.clear();
    }

    QToolButton* bouton(const char* cle) { return fenetre->boutonOutils(QString::fromUtf8(cle)); }

    template <class T> static QPointer<T> trouve()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w))
                return t;
        return nullptr;
    }

    // Touche « Calendrier », puis le module choisi dans la fenêtre modale ; un module qui la
    // laisse ouverte est abandonné.
    void module(const std::function<void(principal::FenetreModules&)>& choix)
    {
        QTimer::singleShot(0, fenetre.get(),
                           [&]
                           {
                               principal::FenetreModules* modules = fenetre->fenetreModules();
                               ASSERT_NE(modules, nullptr);
                               choix(*modules);
                               if (fenetre->fenetreModules() && fenetre->fenetreModules()->isVisible())
                                   fenetre->fenetreModules()->boutonAbandonner->click();
                           });
        bouton("Calendrier")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DossierEssai dossier;
    QTemporaryDir reglages;
    plateforme::DialoguesScriptes dialogues;
    std::unique_ptr<principal::FenetrePrincipale> fenetre;
};
