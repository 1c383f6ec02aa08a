-- Les 64 hexagrammes du Yi King, numérotés dans la suite traditionnelle du roi Wen.
-- Textes propres au programme, lus par la description d'un hexagramme, la fenêtre du Yi King
-- et l'inspecteur du thème. Ils passent tels quels dans le texte riche : ni barre oblique
-- inverse ni accolade ; un saut de ligne y devient un changement de paragraphe.
--   Nom, comment      nom transcrit et sens court
--   ordre             pourquoi l'hexagramme suit le précédent dans la suite
--   Connexion         sa place face aux autres figures (figure inverse, figure opposée, trigrammes)
--   Jugement          l'oracle attaché à la figure
--   CommentDecision   le commentaire de ce jugement
--   Image             l'image des deux trigrammes et la conduite qu'elle inspire
--   Tk_9, Tk_6        texte du trait k (1 en bas, 6 en haut) : seul le champ de la valeur du trait
--                     est rempli, 9 pour un trait plein, 6 pour un trait brisé ; l'autre reste NULL.
CREATE TABLE HEXAGRAMMES (
    num INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    comment TEXT NOT NULL,
    ordre TEXT,
    Connexion TEXT NOT NULL DEFAULT '',
    Jugement TEXT NOT NULL DEFAULT '',
    CommentDecision TEXT NOT NULL DEFAULT '',
    Image TEXT NOT NULL DEFAULT '',
    T1_6 TEXT,
    T1_9 TEXT,
    T2_6 TEXT,
    T2_9 TEXT,
    T3_6 TEXT,
    T3_9 TEXT,
    T4_6 TEXT,
    T4_9 TEXT,
    T5_6 TEXT,
    T5_9 TEXT,
    T6_6 TEXT,
    T6_9 TEXT
);
INSERT INTO HEXAGRAMMES (num, Nom, comment) VALUES
(1, 'K''ien', 'Le Créateur'),
(2, 'K''ouen', 'Le Réceptif'),
(3, 'Tchouen', 'La Difficulté initiale'),
(4, 'Mong', 'La Folie juvénile'),
(5, 'Siu', 'L''Attente'),
(6, 'Song', 'Le Conflit'),
(7, 'Sse', 'L''Armée'),
(8, 'Pi', 'La Solidarité'),
(9, 'Siao Tch''ou', 'Le Petit Apprivoisement'),
(10, 'Lu', 'La Marche'),
(11, 'T''ai', 'La Paix'),
(12, 'P''i', 'La Stagnation'),
(13, 'T''ong Jen', 'La Communauté avec les hommes'),
(14, 'Ta Yeou', 'Le Grand Avoir'),
(15, 'K''ien', 'L''Humilité'),
(16, 'Yu', 'L''Enthousiasme'),
(17, 'Souei', 'La Suite'),
(18, 'Kou', 'La Réparation de ce qui est gâté'),
(19, 'Lin', 'L''Approche'),
(20, 'Kouan', 'La Contemplation'),
(21, 'Che Ho', 'Mordre au travers'),
(22, 'Pi', 'La Grâce'),
(23, 'Po', 'L''Éclatement'),
(24, 'Fou', 'Le Retour'),
(25, 'Wou Wang', 'L''Innocence'),
(26, 'Ta Tch''ou', 'Le Grand Apprivoisement'),
(27, 'Yi', 'L''Alimentation'),
(28, 'Ta Kouo', 'La Prépondérance du grand'),
(29, 'K''an', 'L''Insondable, l''eau'),
(30, 'Li', 'Ce qui s''attache, le feu'),
(31, 'Hien', 'L''Influence'),
(32, 'Heng', 'La Durée'),
(33, 'Touen', 'La Retraite'),
(34, 'Ta Tchouang', 'La Puissance du grand'),
(35, 'Tsin', 'Le Progrès'),
(36, 'Ming Yi', 'La Lumière obscurcie'),
(37, 'Kia Jen', 'La Famille'),
(38, 'K''ouei', 'L''Opposition'),
(39, 'Kien', 'L''Obstacle'),
(40, 'Hie', 'La Libération'),
(41, 'Souen', 'La Diminution'),
(42, 'Yi', 'L''Augmentation'),
(43, 'Kouai', 'La Percée'),
(44, 'Keou', 'La Rencontre'),
(45, 'Ts''ouei', 'Le Rassemblement'),
(46, 'Cheng', 'La Poussée vers le haut'),
(47, 'K''ouen', 'L''Accablement'),
(48, 'Tsing', 'Le Puits'),
(49, 'Ko', 'La Révolution'),
(50, 'Ting', 'Le Chaudron'),
(51, 'Tchen', 'L''Éveilleur, le tonnerre'),
(52, 'Ken', 'L''Immobilisation, la montagne'),
(53, 'Tsien', 'Le Progrès pas à pas'),
(54, 'Kouei Mei', 'L''Épousée'),
(55, 'Fong', 'L''Abondance'),
(56, 'Lu', 'Le Voyageur'),
(57, 'Souen', 'Le Doux, le vent'),
(58, 'Touei', 'Le Serein, le lac'),
(59, 'Houan', 'La Dispersion'),
(60, 'Tsie', 'La Limitation'),
(61, 'Tchong Fou', 'La Vérité intérieure'),
(62, 'Siao Kouo', 'La Prépondérance du petit'),
(63, 'Ki Tsi', 'Après l''accomplissement'),
(64, 'Wei Tsi', 'Avant l''accomplissement');

-- 1 : traits, du bas vers le haut, 9 9 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le Créateur ouvre la suite des soixante-quatre figures : avant toute chose il y a le ciel et la force qui met en mouvement. Tout ce qui vient ensuite procède de cette première impulsion, que la figure suivante recevra et portera à son terme.',
    Connexion = 'Le Créateur et le Réceptif forment le couple d''où naissent toutes les autres figures : l''un est fermeté, l''autre souplesse. Six traits pleins répondent ici à six traits brisés ; chacun des soixante-deux hexagrammes qui suivent mêle, dans une proportion qui lui est propre, la part de l''un et la part de l''autre.',
    Jugement = 'Quatre qualités réunies : un commencement vigoureux, un chemin ouvert, un résultat utile et une constance qui tient. La figure promet qu''une entreprise juste, lancée avec droiture, peut aller de sa source à son achèvement sans se perdre en route.',
    CommentDecision = 'Tout ce qui existe reçoit du ciel sa première poussée ; le Créateur n''est pas un état mais une action qui se renouvelle. Pour le consultant, cela veut dire que la réussite vient d''un effort accordé au moment : chaque trait marque une étape de la montée, et savoir où l''on se trouve sur cette échelle compte autant que la force elle-même.',
    Image = 'Deux fois le ciel, dont la rotation ne s''interrompt jamais. La leçon est celle de l''endurance : ne pas attendre qu''une impulsion extérieure vienne relancer la volonté, mais l''entretenir soi-même, jour après jour, sans relâchement.',
    T1_9 = 'Le dragon dort encore au fond de l''eau. Vos moyens sont réels mais prématurés ; les exposer aujourd''hui reviendrait à les gâcher. Travaillez en silence et laissez le temps faire mûrir ce que vous portez.',
    T2_9 = 'Le dragon se montre à la surface des champs. On commence à remarquer vos capacités alors que vous n''avez encore aucun rang ; cherchez l''appui d''une personne avisée et reconnue, qui saura orienter ce talent naissant.',
    T3_9 = 'Actif du matin au soir, et encore inquiet une fois la nuit tombée. La place est délicate, à mi-hauteur, exposée aux regards d''en haut comme d''en bas ; une attention qui ne se relâche pas empêche l''erreur de s''installer.',
    T4_9 = 'Le dragon prend son élan au-dessus du gouffre sans savoir encore s''il montera ou redescendra. Le moment laisse le choix : on peut tenter l''envol ou revenir en arrière, et ni l''un ni l''autre n''est blâmable pourvu qu''on reste fidèle à ce que l''on est.',
    T5_9 = 'Le dragon plane en plein ciel. C''est le sommet de l''influence : ce que vous entreprenez rayonne et trouve écho. Entourez-vous de personnes de valeur, car le succès à ce degré se partage et se consolide à plusieurs.',
    T6_9 = 'Le dragon a voulu monter plus haut que le ciel. Qui ne connaît plus de limite perd le contact avec ceux qui le soutenaient ; l''avertissement est clair : redescendre de soi-même vaut mieux que d''y être contraint par la chute.'
WHERE num = 1;

-- 2 : traits, du bas vers le haut, 6 6 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Après le ciel vient la terre. Le Créateur donne l''impulsion, le Réceptif lui offre un lieu où prendre forme ; ensemble ils rendent possible tout ce qui suit, et c''est pourquoi tous deux se tiennent en tête du livre.',
    Connexion = 'Six traits brisés, exacte contrepartie du Créateur. Là où le ciel est ferme, la terre est souple ; là où il commence, elle achève. Le Réceptif n''est pas une faiblesse : c''est la force de porter, de nourrir et de suivre, sans laquelle l''élan du ciel resterait sans effet.',
    Jugement = 'Une réussite de grande ampleur, obtenue à la manière d''une jument qui avance longtemps sans se lasser. Vouloir mener le jeu vous ferait perdre le fil ; accepter d''être guidé vous met sur la bonne route. Cherchez vos appuis parmi vos semblables, côté sud-ouest, et sachez les quitter, côté nord-est, quand la tâche l''exige ; une fermeté tranquille porte chance.',
    CommentDecision = 'Le Réceptif achève ce que le Créateur commence : il donne un corps aux idées, une durée aux élans. Sa force n''est pas de décider mais de soutenir. Pour le consultant, le moment n''est pas à l''initiative : il s''agit de servir un projet qui vous dépasse, de travailler avec vos semblables et, le moment venu, de quitter ce cercle familier pour rejoindre celui à qui votre effort revient.',
    Image = 'La terre double, immense et sans rebord, qui porte tout ce qui vit sur elle. Elle invite à élargir sa générosité jusqu''à pouvoir soutenir les autres sans distinction, par l''épaisseur de son caractère plutôt que par des gestes.',
    T1_6 = 'Du givre crisse sous le pied ; la glace épaisse suivra. Un petit signe de dégradation annonce une tendance qui va se poursuivre : c''est maintenant, quand il est encore léger, qu''il faut le prendre au sérieux.',
    T2_6 = 'Droit, d''équerre et d''une grande ampleur. Sans calcul ni apprentissage particulier, tout ce que vous faites tombe juste, parce que vous agissez selon votre nature profonde ; rien dans cette situation ne vous est contraire.',
    T3_6 = 'Des qualités tenues en réserve, que l''on garde sans les afficher. Si vous travaillez pour un autre, menez la tâche jusqu''au bout sans en revendiquer le mérite ; c''est ainsi que votre valeur finira par être reconnue.',
    T4_6 = 'Un sac fermé par un lien. Le moment demande de la discrétion absolue : ne vous découvrez pas, ne prenez pas position. On n''y gagnera pas d''éloges, mais on n''y encourra aucun reproche.',
    T5_6 = 'Un vêtement jaune porté sous la robe. Le jaune est la couleur du centre : une vraie valeur, sobre et non affichée, attire une chance remarquable. L''élégance tient ici à la retenue.',
    T6_6 = 'Deux dragons se battent en rase campagne et leur sang, noir et jaune, se mêle. Quand la souplesse veut usurper la place de la force, la lutte blesse les deux camps ; il est temps de reconnaître les rôles plutôt que de prolonger l''affrontement.'
WHERE num = 2;

-- 3 : traits, du bas vers le haut, 9 6 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand le ciel et la terre ont paru, les êtres naissent et emplissent l''espace entre eux. Cette première profusion est encore désordonnée : d''où la Difficulté initiale, qui est l''effort de toute chose à son commencement.',
    Connexion = 'La Difficulté initiale et la Folie juvénile se font pendant : l''une est la pousse qui perce le sol sans avoir encore trouvé sa place, l''autre l''ignorance qui cherche un maître. Dans la première, le mouvement du tonnerre se heurte au danger de l''eau ; dans la seconde, la figure retournée, le danger s''arrête au pied de la montagne.',
    Jugement = 'Un commencement difficile, mais porteur d''une grande réussite si l''on garde le cap. Ne vous lancez pas dans des actions précipitées : le besoin du moment est de trouver des collaborateurs et de mettre en place une organisation.',
    CommentDecision = 'Tout ce qui naît traverse une phase de confusion où les forces se cherchent. Le mouvement, en bas, se heurte au danger, en haut ; l''air est lourd comme avant l''orage. Le consultant ne doit ni s''affoler ni se croire déjà au calme : ce chaos est fécond, à condition de l''encadrer par des appuis solides.',
    Image = 'Des nuages chargés et le grondement du tonnerre, sans encore de pluie. C''est le temps de débrouiller l''écheveau : classer, relier, donner une structure à ce qui est encore emmêlé, comme le tisserand qui tend sa chaîne avant de tisser.',
    T1_9 = 'Arrêt devant le premier obstacle. Plutôt que de forcer le passage, tenez bon sur votre intention et appuyez-vous sur d''autres ; en vous mettant à leur service sans hauteur, vous gagnerez leur soutien.',
    T2_6 = 'Les attelages piétinent et reculent. Une offre d''aide arrive, qui ressemble à une demande en mariage plus qu''à une attaque ; pourtant il est sage de ne pas se lier tout de suite et d''attendre, longtemps s''il le faut, que le bon engagement se présente.',
    T3_6 = 'Poursuivre le cerf sans garde-chasse, et s''enfoncer dans les bois. Le sage voit le piège et abandonne ; insister sans connaître le terrain ne vous apporterait que de la confusion.',
    T4_6 = 'Les chevaux sont dételés du char. On ne peut avancer seul ; une offre de collaboration se présente, et il faut avoir l''humilité de l''accepter. Aller vers celui qui vous tend la main est heureux.',
    T5_9 = 'Les faveurs que l''on veut répandre rencontrent des résistances. Procédez par petites touches, avec constance : cela réussit. Vouloir imposer d''un coup une grande entreprise, dans ce contexte, se retournerait contre vous.',
    T6_6 = 'Le cheval et le char tournent en rond et l''on pleure du sang. S''enfermer dans le découragement rend l''impasse définitive ; un tel désespoir ne peut durer, il faut soit changer de voie, soit chercher du secours.'
WHERE num = 3;

-- 4 : traits, du bas vers le haut, 6 9 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui vient de naître est encore ignorant et enveloppé, comme une jeune pousse. Après la Difficulté initiale vient donc la Folie juvénile : l''immaturité qui appelle l''éducation.',
    Connexion = 'Au pied de la montagne jaillit une source qui ne sait pas encore où couler. La Folie juvénile complète la Difficulté initiale : celle-ci est l''effort de naître, celle-là le besoin d''être instruit. Les deux figures ne sont que la même forme renversée.',
    Jugement = 'L''inexpérience n''empêche pas la réussite, pourvu qu''elle se mette à l''école. C''est à celui qui ne sait pas de venir demander, non au maître de courir après lui. Une question sincère reçoit une réponse claire ; la même question posée encore et encore, par défiance, n''en reçoit plus.',
    CommentDecision = 'En bas, un péril ; en haut, une montagne qui arrête : on reste planté là sans savoir où aller. La figure parle de l''éducation comme d''un échange exigeant : le maître, ferme et central, répond à l''élève, souple et bien placé, qui vient de lui-même. Pour le consultant, cela vaut aussi pour l''oracle : consulter une fois, avec sérieux, puis agir.',
    Image = 'Une source sort du pied de la montagne sans savoir encore où elle ira. Elle emplit chaque creux avant d''avancer : de même, on forme son caractère en menant à terme chaque étape plutôt qu''en sautant par-dessus ce qui résiste.',
    T1_6 = 'Une discipline pour réveiller l''esprit endormi. Un peu de rigueur dénoue les entraves et permet d''apprendre ; mais maintenir la contrainte au-delà du nécessaire finirait par humilier celui qu''on voulait former.',
    T2_9 = 'Accueillir avec patience les ignorants et supporter les maladroits. Celui qui sait ainsi tolérer sans mépris est capable de tenir une maison, comme un fils à qui l''on confie les affaires de la famille.',
    T3_6 = 'Une femme qui perd contenance devant un homme fortuné. Ne vous liez pas à ce qui se laisse séduire par le seul éclat extérieur, et ne vous jetez pas vous-même vers ce qui brille : on y perd sa dignité.',
    T4_6 = 'L''ignorance prisonnière de ses fantasmes. Qui se coupe de toute personne capable de l''instruire s''expose à la honte ; le maître ne peut que le laisser se heurter au réel, qui lui servira de leçon.',
    T5_6 = 'La naïveté de l''enfant qui interroge. Une disposition ouverte, sans prétention ni préjugé, est la meilleure pour apprendre : tout ce que vous demanderez vous sera donné.',
    T6_9 = 'Sévir contre la sottise. La correction doit servir à protéger, non à frapper : il ne sert à rien de punir par colère, mais il est utile d''empêcher les débordements. Mesurez la sanction à ce qu''elle prévient.'
WHERE num = 4;

-- 5 : traits, du bas vers le haut, 9 9 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui est jeune a besoin d''être nourri. L''Attente suit la Folie juvénile, car la nourriture, comme la pluie, ne vient qu''en son temps : il faut savoir l''attendre.',
    Connexion = 'L''Attente et le Conflit sont la même figure retournée. Dans l''une, la force du ciel se tient devant le danger et patiente ; dans l''autre, elle lui tourne le dos et s''oppose. L''Attente, c''est ne pas avancer ; le Conflit, c''est ne pas s''accorder.',
    Jugement = 'Attendre, mais avec une confiance réelle dans l''issue : cela éclaire et fait réussir. Une constance tenace est favorable, et même une grande traversée, une entreprise d''envergure, peut être tentée le moment venu.',
    CommentDecision = 'Le danger se trouve devant la force, qui ne se jette pas dedans : c''est sa sagesse. La cinquième place, solide et centrale au sein du péril, représente la certitude intérieure qui rend l''attente supportable. Le consultant n''est pas passif : il prépare ses forces, sûr que le temps travaille pour lui.',
    Image = 'Les nuages sont montés jusqu''au ciel et la pluie ne tombe pas encore. Rien ne sert de tirer sur eux : on continue à se nourrir, à se réjouir et à garder le cœur en paix, en attendant ce qui viendra de soi-même.',
    T1_9 = 'Attendre dans les prés, loin de la rivière. Le danger n''est pas encore proche ; continuez à vivre normalement, sans dépenser vos forces dans l''inquiétude. C''est cette régularité qui vous garde de la faute.',
    T2_9 = 'Attendre sur la grève, déjà plus près de l''eau. Des reproches ou des médisances s''élèvent ; n''y répondez pas. En gardant votre calme, vous verrez la situation se dénouer favorablement.',
    T3_9 = 'Attendre dans la vase, au ras du courant. Vous vous êtes avancé plus qu''il ne fallait et vous offrez une prise à l''adversaire ; seule une extrême circonspection limite désormais les dégâts.',
    T4_6 = 'Attendre dans le sang. Le péril est là, sans échappatoire immédiate : ne luttez pas à contre-courant, laissez les événements vous porter et sortez du trou dès qu''une issue s''ouvre.',
    T5_9 = 'Attendre devant le vin et la nourriture. Une accalmie au milieu des difficultés : profitez-en pour reprendre des forces, sans oublier que la tâche n''est pas finie. La persévérance est heureuse.',
    T6_6 = 'On glisse au fond du trou, et trois visiteurs arrivent sans avoir été annoncés. Recevez-les avec respect même s''ils semblent inopportuns : le secours vient d''une direction inattendue et finit bien.'
WHERE num = 5;

-- 6 : traits, du bas vers le haut, 6 9 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Autour de la nourriture naissent les querelles : là où chacun attend sa part, les intérêts se heurtent. Le Conflit vient donc après l''Attente.',
    Connexion = 'Le ciel monte, l''eau descend : les deux trigrammes s''écartent l''un de l''autre, image de deux volontés qui ne se rejoignent pas. Renversée, la figure redevient l''Attente ; avec l''Armée qui la suit, elle montre comment la discorde intérieure devient lutte ouverte.',
    Jugement = 'Vous êtes dans votre droit, mais l''autre partie vous barre la route. Une prudence attentive et l''arrêt à mi-chemin sont heureux ; pousser le conflit jusqu''au bout est désastreux. Consultez une autorité impartiale, et n''engagez pas de grande entreprise tant que le litige dure.',
    CommentDecision = 'La force en haut et la ruse en bas : de ce mélange naissent les procès. Le trait solide au centre du trigramme inférieur montre celui qui a raison mais qui sait se modérer ; le trait central du haut figure le juge. Pour le consultant, il faut faire trancher le différend par un tiers plutôt que de l''emporter par l''obstination, et surtout ne rien bâtir sur une querelle ouverte.',
    Image = 'Le ciel monte et l''eau descend : leurs mouvements s''écartent. Dès le départ d''une affaire, on doit en régler les termes avec soin, car c''est là que se forment les désaccords futurs ; un contrat clair vaut mieux qu''un procès gagné.',
    T1_6 = 'Ne pas faire traîner la dispute. Quelques mots sont échangés, puis l''affaire tourne court et se termine bien ; en position de faiblesse, il vaut mieux lâcher tôt que s''enferrer.',
    T2_9 = 'Trop faible pour gagner, on se retire dans son village. En renonçant à temps, on épargne aussi tous ceux qui dépendent de soi ; céder n''est pas une défaite quand cela préserve les siens.',
    T3_6 = 'Se nourrir de ce qui a été acquis par des mérites anciens. Restez sur ce qui vous revient légitimement, même si cela paraît menacé, et ne cherchez pas de gloire en servant un supérieur : la fin est bonne.',
    T4_9 = 'On renonce à plaider et l''on revient sur ses pas. En acceptant ce qui est juste et en changeant d''état d''esprit, on retrouve la paix ; la constance dans ce choix est heureuse.',
    T5_9 = 'Porter sa cause devant un arbitre droit et éclairé. Lorsque le juge est équitable, celui qui a vraiment raison obtient pleinement gain de cause : issue très favorable.',
    T6_9 = 'On vous décerne une ceinture d''honneur, et trois fois dans la matinée on vous l''arrache. Un succès obtenu à force de querelles n''apporte que des contestations renouvelées : il ne vous appartient jamais vraiment.'
WHERE num = 6;

-- 7 : traits, du bas vers le haut, 6 9 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Lorsque la querelle s''étend, des foules se lèvent les unes contre les autres. L''Armée suit le Conflit : c''est la masse rassemblée qu''il faut discipliner.',
    Connexion = 'Un seul trait ferme, au centre du trigramme inférieur, commande cinq traits souples : c''est le général au milieu de ses troupes. L''Armée et la Solidarité se répondent, la première rassemblant les hommes pour le combat, la seconde les unissant autour d''un prince.',
    Jugement = 'Une troupe a besoin d''un but juste et d''un chef mûr. Si ces deux conditions sont réunies, l''entreprise collective réussit sans reproche ; sans elles, mieux vaut ne pas mettre les gens en mouvement.',
    CommentDecision = 'Sous la docilité de la terre, le danger de l''eau : la force armée dort au sein de la population. Un unique trait ferme, au centre d''en bas, soutenu par le souverain de la cinquième place, rassemble et dirige. Le consultant qui doit mener un groupe gagne son adhésion par la justesse de sa cause, non par la peur, et peut alors traverser des épreuves sans le perdre.',
    Image = 'Une nappe d''eau cachée sous la terre. Comme le sol qui retient l''eau pour la rendre utile, celui qui dirige accueille les gens, les protège et fait grandir leurs forces au lieu de les épuiser.',
    T1_6 = 'Une armée ne sort que dans l''ordre. Avant toute action collective, fixez les règles et les rôles ; sans cette discipline, même une réussite apparente tournerait mal.',
    T2_9 = 'Le chef se tient parmi ses troupes et reçoit à trois reprises la confiance du souverain. Partager le sort de ceux que l''on conduit, tout en étant soutenu d''en haut : la position est excellente et sans reproche.',
    T3_6 = 'Des chariots qui rapportent des morts. Quand l''autorité se disperse et que des incompétents s''arrogent le commandement, la défaite suit ; remettez le pouvoir entre les bonnes mains.',
    T4_6 = 'L''armée recule et installe son camp. Reconnaître qu''on ne peut l''emporter ici et se replier en bon ordre n''est pas une honte : c''est préserver l''essentiel pour plus tard.',
    T5_6 = 'Du gibier ravage les champs : il est juste de le chasser. Confiez l''opération à la personne expérimentée ; si plusieurs cadets s''en mêlent, la troupe rentrera décimée. Le bon choix du responsable décide de tout.',
    T6_6 = 'La campagne est finie, le souverain répartit les charges et les domaines. Au moment des récompenses, ne donnez pas de pouvoir à des gens médiocres, même s''ils ont été utiles : on peut les remercier autrement.'
WHERE num = 7;

-- 8 : traits, du bas vers le haut, 6 6 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une multitude rassemblée a besoin de liens : les hommes se regroupent autour d''un centre. C''est pourquoi la Solidarité suit l''Armée.',
    Connexion = 'L''eau repose sur la terre et s''unit à elle sans intervalle. Un seul trait ferme, à la place du souverain, rassemble autour de lui les cinq autres ; dans l''Armée, figure renversée, ce trait ferme descendu au rang du général commande au lieu de réunir.',
    Jugement = 'Se rallier est heureux. Vérifiez en vous-même, comme on consulterait l''oracle une seconde fois, si vous avez la valeur, la constance et la durée pour être un centre ; alors rien à reprocher. Les indécis se rapprochent peu à peu, mais celui qui arrive quand tout est scellé reste dehors.',
    CommentDecision = 'L''union est soutien réciproque : ceux d''en bas s''accordent à celui qui tient le centre. Le seul trait ferme, à la cinquième place, est le point autour duquel tout se rassemble. Le consultant doit se demander s''il est le centre ou l''un de ceux qui se rallient, et ne pas différer sa décision : une communauté se forme à un moment précis.',
    Image = 'L''eau se répand sur la terre et en épouse chaque relief. À cette image, celui qui gouverne tisse un réseau de liens personnels, confie des responsabilités à chacun et entretient ces relations comme un tout vivant.',
    T1_6 = 'Se joindre à lui avec une loyauté totale, sans arrière-pensée. Une sincérité pleine comme un vase rempli à ras bord ne laisse pas de prise au reproche et attire, de surcroît, une chance inattendue.',
    T2_6 = 'L''union vient de l''intérieur. Répondez à l''appel par une fidélité intime, non pour courtiser : en restant vous-même, vous ne perdez pas votre dignité, et la persévérance vous sera bénéfique.',
    T3_6 = 'S''associer à des personnes qui ne sont pas les bonnes. Ces liens ne vous apporteront rien de sain ; gardez une relation cordiale mais sans engagement profond, pour rester libre de meilleures alliances.',
    T4_6 = 'Se rallier ouvertement, devant tous. Votre attachement à une personne de valeur peut se montrer au grand jour ; cette franchise est juste et la constance y est favorable.',
    T5_9 = 'Le souverain chasse en laissant une issue au gibier. L''union véritable ne contraint personne : on attire ceux qui veulent venir et on laisse partir les autres, et cela rassure tout le monde autour de soi.',
    T6_6 = 'Un rassemblement sans tête. Celui qui n''a pas su se lier au bon moment se retrouve sans point d''attache, et il est trop tard pour s''y reprendre : issue défavorable.'
WHERE num = 8;

-- 9 : traits, du bas vers le haut, 9 9 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une fois les gens liés entre eux, ils commencent à mettre en commun et à retenir ce qu''ils possèdent. Ce premier trésor reste maigre et fragile : c''est pourquoi le Petit Apprivoisement prend la suite de la Solidarité.',
    Connexion = 'Un seul trait souple, à la quatrième place, retient les cinq traits fermes : le faible freine le fort, mais ne peut le dompter tout à fait. Le Petit Apprivoisement a pour figure renversée la Marche, où le même trait souple, descendu à la troisième place, marche derrière la force au lieu de la contenir.',
    Jugement = 'Une petite force parvient à en contenir une grande, et cela réussit. Le ciel se couvre à l''ouest, l''air s''alourdit, mais l''averse se fait attendre : le résultat est en préparation, pas encore acquis.',
    CommentDecision = 'Un seul trait brisé, à la quatrième place, tient en respect cinq traits pleins : l''influence passe ici par la douceur et la persuasion, non par la contrainte. Le consultant ne dispose pas des moyens d''imposer ses vues ; il peut néanmoins orienter les choses par de petites interventions répétées, en sachant que l''effet complet viendra plus tard.',
    Image = 'Le vent souffle haut dans le ciel, sans encore amener la pluie. Faute de pouvoir agir en grand, on travaille sa manière d''être : soigner la forme, polir ses talents, préparer par des détails justes ce que les circonstances ne permettent pas encore d''accomplir.',
    T1_9 = 'Revenir sur ses pas par son propre chemin. Vous vous apprêtiez à forcer le passage, vous y renoncez de vous-même : rien de honteux à cela, c''est au contraire la décision qui vous porte chance.',
    T2_9 = 'Se laisser ramener en arrière avec d''autres. En suivant l''exemple de ceux qui reculent sagement, sans vous entêter seul, vous gardez votre centre : heureuse issue.',
    T3_9 = 'La roue perd ses rayons, les époux se tournent le dos. Sous-estimer une faible résistance et passer outre brise l''élan et crée la discorde ; c''est la force trop sûre d''elle qui échoue ici.',
    T4_6 = 'La confiance écarte la violence et dissipe l''angoisse. Lorsqu''on doit retenir plus fort que soi, seule une sincérité reconnue des deux côtés permet d''éviter l''affrontement et la faute.',
    T5_9 = 'Des liens de loyauté, une richesse partagée avec le voisin. La bonne foi réciproque fait de deux forces modestes une force véritable ; en mettant en commun, chacun s''enrichit.',
    T6_9 = 'L''averse est enfin tombée, on peut se reposer sur ce qui a été obtenu. Gardez-vous de pousser plus loin : la lune est presque pleine, et celui qui voudrait encore avancer au moment où tout est accompli s''exposerait à perdre l''acquis.'
WHERE num = 9;

-- 10 : traits, du bas vers le haut, 9 9 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Dès que des biens sont réunis, il faut des usages qui disent à chacun comment se tenir et ce qui lui revient. La Marche, l''art de se conduire parmi les autres, vient donc après le Petit Apprivoisement.',
    Connexion = 'Le lac joyeux suit pas à pas le ciel, comme le cadet marche sur les traces de l''aîné. Un seul trait souple, à la troisième place, avance au milieu des forts : c''est marcher sur la queue du tigre. Renversée, la figure devient le Petit Apprivoisement.',
    Jugement = 'Poser le pied sur la queue du tigre sans qu''il se retourne : l''entreprise réussit. La situation met en présence d''une force redoutable, que l''on peut approcher sans dommage à condition de savoir se conduire.',
    CommentDecision = 'Le lac, serein et souple, se trouve sous le ciel, fort et inflexible : le plus faible suit le plus puissant, et c''est sa bonne humeur et sa courtoisie qui le protègent. Le trait ferme de la cinquième place tient sa position avec justesse. Pour le consultant, le danger existe bel et bien, mais des manières irréprochables et une intention droite désarment celui qui pourrait mordre.',
    Image = 'Le ciel en haut, l''eau du lac en bas : chacun à sa place. Dans une société ou un groupe, on apaise les esprits en clarifiant les rangs et les responsabilités, pour que chacun sache ce qui lui revient et n''ait plus à le disputer.',
    T1_9 = 'Avancer simplement, sans ornement. Si vous suivez votre propre chemin sans chercher à vous élever ni à impressionner, vous ne devez rien à personne et n''encourez aucun reproche.',
    T2_9 = 'Un chemin égal et dégagé. Celui qui avance discrètement, à l''écart des agitations et sans rien convoiter, peut persévérer : cette réserve lui porte chance.',
    T3_6 = 'Le borgne se croit clairvoyant, le boiteux se croit bon marcheur, et le tigre le mord. Surestimer ses forces dans une situation qui les dépasse est désastreux ; seul celui qui se sacrifie pour un chef plus grand peut se permettre une telle témérité.',
    T4_9 = 'Marcher sur la queue du tigre avec une extrême précaution. L''entreprise est risquée, mais une prudence qui ne se relâche à aucun moment finit par conduire au succès.',
    T5_9 = 'Avancer avec détermination. La résolution est nécessaire au poste de décision, mais elle ne doit pas faire oublier le danger : restez lucide sur les risques que votre fermeté fait courir.',
    T6_9 = 'Se retourner sur le chemin parcouru pour en lire les signes. Si votre conduite a été juste d''un bout à l''autre, le bilan est excellent ; c''est à ses effets qu''on juge une entreprise achevée.'
WHERE num = 10;

-- 11 : traits, du bas vers le haut, 9 9 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une conduite réglée apaise les rapports et met chacun à l''aise. De cette bonne tenue naît la Paix, qui vient ainsi après la Marche.',
    Connexion = 'La terre est en haut, le ciel en bas : le léger monte, le lourd descend, et les deux se rencontrent. La Paix et la Stagnation sont la même figure vue de deux côtés : l''une est la saison où les contraires s''unissent, l''autre celle où ils se détournent.',
    Jugement = 'L''étroitesse recule, l''ampleur gagne : une période heureuse, où les efforts aboutissent et où les relations circulent d''elles-mêmes. Pour le consultant, c''est le moment de bâtir et d''ouvrir des échanges, tant que le courant passe entre ceux qui décident et ceux qui exécutent.',
    CommentDecision = 'La terre, légère, est en haut ; le ciel, pesant, est en bas : chacun se dirige vers l''autre et ils se rencontrent. Cette communication entre haut et bas, dedans et dehors, fait que les projets avancent d''eux-mêmes. Le consultant traverse un moment d''harmonie : qu''il en profite pour construire, en sachant que toute paix réclame un entretien.',
    Image = 'La terre et le ciel mêlent leurs souffles. À ce moment favorable, celui qui dirige organise et règle le cours des choses, adapte les activités aux saisons et apporte à chacun le soutien dont il a besoin.',
    T1_9 = 'On tire une herbe et toute la touffe suit, tant les racines sont mêlées. Des personnes de même inclination sont prêtes à s''engager avec vous : mettez-vous en route ensemble, c''est le moment.',
    T2_9 = 'Accepter les gens frustes, franchir la rivière à gué, ne pas oublier ceux qui sont loin, ne pas favoriser ses proches. La prospérité exige une grande tolérance et un esprit d''équité ; c''est ainsi qu''on garde le juste milieu.',
    T3_9 = 'Toute plaine finit par une pente, tout départ appelle un retour. Le déclin viendra : rester ferme et sans illusion au milieu du bien-être préserve de l''erreur, et l''on peut encore jouir de ce qui est là.',
    T4_6 = 'On descend en voletant, sans faire valoir sa fortune, aux côtés de ses voisins. Les gens haut placés s''unissent à ceux d''en bas par conviction, sans qu''il faille les y pousser : la confiance règne.',
    T5_6 = 'Le souverain marie sa fille à un homme de moindre rang. Celui qui détient l''autorité la met humblement au service d''une union juste ; cela attire bénédictions et grande chance.',
    T6_6 = 'Le rempart s''écroule dans le fossé. La période faste touche à sa fin ; ne cherchez pas à la prolonger par la force, bornez-vous à tenir votre entourage proche. S''obstiner ne mènerait qu''à l''humiliation.'
WHERE num = 11;

-- 12 : traits, du bas vers le haut, 6 6 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une harmonie parfaite ne se maintient pas indéfiniment ; tôt ou tard, les échanges se figent. La Stagnation suit la Paix comme la marée basse suit la marée haute.',
    Connexion = 'Le ciel s''élève et la terre s''enfonce : chacun s''éloigne de l''autre et rien ne passe entre eux. La Stagnation est la Paix renversée ; entre les deux se lit le cycle des temps favorables et contraires.',
    Jugement = 'Le désaccord règne, et des gens sans valeur occupent le terrain. Insister ne sert pas celui qui agit avec droiture : l''ampleur se retire, l''étroitesse avance.',
    CommentDecision = 'Le ciel s''écarte vers le haut, la terre s''enfonce vers le bas : ils ne se rencontrent plus. Les échanges se bloquent, la confiance se perd, et ce sont les moins scrupuleux qui prospèrent. Le consultant ne doit pas s''épuiser à vouloir redresser seul la situation : il doit préserver ses principes et attendre que le temps tourne.',
    Image = 'Le ciel et la terre ne communiquent plus. En pareil moment, on se replie sur sa valeur propre pour traverser la période sans se compromettre, et l''on refuse les honneurs et les avantages offerts par un système qui ne le mérite pas.',
    T1_6 = 'Arracher une herbe, la touffe vient aussi. Vous n''êtes pas seul à vouloir vous retirer : en vous écartant ensemble plutôt que de pactiser, vous restez fidèles à vous-mêmes, et cela s''avère heureux.',
    T2_6 = 'Supporter, endurer. Les petits profitent de la soumission aux puissants du moment ; l''homme de caractère, lui, accepte l''épreuve sans s''y mêler, et c''est par là qu''il traversera.',
    T3_6 = 'Porter en soi une honte. Ceux qui ont obtenu leur place par des moyens indignes commencent à sentir qu''ils ne la méritent pas ; c''est le premier signe du retournement.',
    T4_9 = 'Agir au nom d''un ordre supérieur. Celui qui intervient par devoir et non par ambition ne se rend coupable de rien, et ceux qui le suivent partagent sa réussite : les choses commencent à bouger.',
    T5_9 = 'Le blocage recule. La personne capable peut agir, mais elle se répète sans cesse que tout pourrait encore s''effondrer, et elle consolide chaque gain comme on amarre à un buisson aux racines profondes.',
    T6_9 = 'Le blocage est renversé. Après la période fermée vient la libération ; mais elle ne tombe pas du ciel : c''est un effort décidé qui met fin à la stagnation.'
WHERE num = 12;

-- 13 : traits, du bas vers le haut, 9 6 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le blocage ne peut durer toujours : les gens finissent par chercher à se rejoindre. Après la Stagnation vient donc la Communauté avec les hommes, qui rouvre les relations.',
    Connexion = 'Le feu monte vers le ciel : deux natures qui vont dans le même sens. Un seul trait souple, au centre du trigramme inférieur, rassemble autour de lui les cinq traits fermes. La figure renversée est le Grand Avoir : la communauté prépare la possession commune.',
    Jugement = 'Se réunir avec les autres, au grand jour et sans exclusive : cela réussit. On peut alors tenter une grande traversée, pourvu que la droiture du plus sage guide l''ensemble.',
    CommentDecision = 'Un trait souple occupe le centre du trigramme du feu et répond au trait ferme central du ciel : l''ouverture intérieure rejoint la force extérieure. La vraie communauté ne se forme pas en coulisses mais sur un terrain ouvert, autour de buts que tous peuvent partager. Le consultant y trouvera un appui s''il sert un intérêt commun plutôt que celui d''un groupe.',
    Image = 'Le feu monte vers le ciel, et leur nature commune les rapproche. Pour unir les gens, on ne les confond pas : on reconnaît les groupes, on distingue les choses, et l''on donne à chacun sa place dans l''ensemble.',
    T1_9 = 'S''associer devant la porte, au vu de tous. Au début d''une collaboration, il n''y a encore ni secrets ni intérêts particuliers : l''union est franche et sans reproche.',
    T2_6 = 'S''associer au sein de son propre clan. Une communauté limitée aux siens, fondée sur l''intérêt familial ou le parti, s''enferme et finira par vous faire honte.',
    T3_9 = 'Cacher des armes dans les broussailles et guetter du haut d''une colline. La méfiance ronge l''union : on se prépare à un combat qu''on n''ose pas livrer, et des années passent sans rien produire.',
    T4_9 = 'Escalader le mur de l''adversaire sans réussir à l''attaquer. Se rendre compte à temps que l''on n''a pas de raison de combattre et revenir à la conciliation est une chance.',
    T5_9 = 'Deux êtres faits pour s''entendre sont tenus à distance par des obstacles et en souffrent d''abord bruyamment. Il leur faudra lutter pour se rejoindre, mais la réunion finit dans la joie.',
    T6_9 = 'Une union au bord des champs, loin de la ville. La communauté reste partielle et l''on n''en est pas le cœur, mais on ne regrette pas de s''y être engagé.'
WHERE num = 13;

-- 14 : traits, du bas vers le haut, 9 9 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand les hommes se réunissent en confiance, les biens et les talents affluent vers ceux qui les rassemblent. Le Grand Avoir naît ainsi de la Communauté avec les hommes.',
    Connexion = 'Le feu brille en haut du ciel et éclaire toutes choses. Le souverain, un trait souple à la cinquième place, possède tout parce que les forts lui répondent. Renversée, la figure redevient la Communauté avec les hommes ; avec l''Humilité qui la suit, elle rappelle que l''abondance demande de la modestie.',
    Jugement = 'Posséder en grand : réussite de haut rang. Les ressources, les talents ou les appuis sont là, en abondance ; ce qui décidera de la suite, c''est l''usage qu''on en fera. Une richesse mise au service d''un bien commun se maintient, une richesse qu''on exhibe attire les convoitises.',
    CommentDecision = 'Un trait souple occupe la place d''honneur et tous les traits pleins s''ordonnent autour de lui : la personne au centre n''impose pas, elle rassemble par sa modestie. La force intérieure et la clarté extérieure s''accordent avec le temps. Pour le consultant, l''abondance est acquise, mais elle ne durera que si elle est gouvernée avec douceur et employée au bien.',
    Image = 'Le soleil brille au-dessus du ciel et éclaire tout. Cette lumière oblige : celui qui possède beaucoup doit freiner ce qui est nuisible et encourager ce qui est bon, en se conformant à un ordre qui le dépasse.',
    T1_9 = 'Ne pas fréquenter ce qui nuit. L''abondance n''a pas encore attiré d''ennuis ; en gardant à l''esprit les difficultés possibles, vous préservez cette innocence et échappez au blâme.',
    T2_9 = 'Un grand chariot prêt à être chargé. Vos ressources sont mobilisables et peuvent être transportées vers un but : avoir un objectif précis les rend utiles.',
    T3_9 = 'Le seigneur offre ses biens au souverain. La richesse ne devient noble que si elle sert un bien commun ; l''homme mesquin, qui la garde pour lui, n''est pas capable de ce geste.',
    T4_9 = 'Ne pas rivaliser de faste avec ses voisins. Placé près des puissants, gardez-vous d''étaler vos moyens ; cette retenue vous évite jalousies et reproches.',
    T5_6 = 'Une sincérité qui lie et impose le respect. La bienveillance attire les gens, mais elle doit être tempérée par de la dignité, faute de quoi on en abuserait : ainsi la chance se maintient.',
    T6_9 = 'Le ciel lui-même prête son secours. Celui qui possède beaucoup tout en restant modeste et en honorant les gens de valeur reçoit une aide d''en haut : tout lui est favorable.'
WHERE num = 14;

-- 15 : traits, du bas vers le haut, 6 6 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une grande fortune devient un danger dès qu''elle rend orgueilleux. L''Humilité vient après le Grand Avoir pour enseigner à posséder sans écraser.',
    Connexion = 'La montagne est cachée sous la terre : ce qui est élevé se met en dessous. Un seul trait ferme, le dernier du trigramme inférieur, tient les cinq autres sans se montrer. Renversée, la figure devient l''Enthousiasme : la modestie rend possible l''élan joyeux de ceux qui suivent.',
    Jugement = 'La modestie réussit. Celui qui sait s''effacer peut conduire ses entreprises jusqu''à leur terme, là où l''orgueilleux s''arrête en chemin, bloqué par les résistances qu''il a suscitées. Pour le consultant, c''est l''attitude qui ouvre toutes les portes : ne pas se mettre en avant, et laisser parler les résultats.',
    CommentDecision = 'Dans l''ordre du monde, ce qui est trop haut est abaissé et ce qui est bas est relevé : les vallées se comblent, les cimes s''érodent, et les gens se détournent de l''arrogant pour préférer l''homme simple. Le trait ferme, seul au sommet du trigramme inférieur, sert au lieu de dominer. Le consultant gagnera l''adhésion en donnant plus qu''il ne prend, et sa réserve même le rendra respecté.',
    Image = 'Une montagne tout entière enfouie dans la plaine : la hauteur est là, mais elle ne dépasse pas. Le consultant rétablit l''équilibre autour de lui en prenant à ce qui déborde pour donner à ce qui manque ; il pèse avant de répartir, afin que personne ne se sente lésé.',
    T1_6 = 'Humble jusque dans sa modestie. Une personne qui ne réclame rien peut aborder les entreprises les plus difficiles sans susciter de résistance : la traversée est heureuse.',
    T2_6 = 'Une modestie qui se voit. Elle paraît au-dehors parce qu''elle est vraie au-dedans ; persévérer dans cette attitude est heureux.',
    T3_9 = 'Le mérite allié à la modestie. Vous avez accompli quelque chose d''important ; si vous ne vous en prévalez pas, les gens vous suivront et l''œuvre sera menée à son terme.',
    T4_6 = 'Une modestie qui agit. Placé entre un supérieur et des subordonnés capables, déployez votre retenue dans les actes, en mettant les autres en valeur : rien ne vous sera défavorable.',
    T5_6 = 'Sans être riche, on a ses voisins avec soi. La modestie n''exclut pas la fermeté : si quelqu''un s''oppose de mauvaise foi, il est légitime d''agir avec énergie.',
    T6_6 = 'Une modestie qui se fait connaître. Pour la rendre effective, commencez par mettre de l''ordre chez vous et en vous-même : c''est le seul terrain où une action vigoureuse est justifiée.'
WHERE num = 15;

-- 16 : traits, du bas vers le haut, 6 6 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui possède beaucoup sans s''en prévaloir est aimé, et son entourage s''anime d''une confiance joyeuse. C''est pourquoi l''Enthousiasme fait suite à l''Humilité.',
    Connexion = 'Le tonnerre sort de la terre et la réveille. Un seul trait ferme, à la quatrième place, est suivi par tous les autres : c''est le ministre qui entraîne le peuple. Renversée, la figure devient l''Humilité ; avec la Suite qui vient après, elle montre comment l''élan rallie les hommes.',
    Jugement = 'L''élan joyeux soulève les foules. Le moment est bon pour s''entourer d''aides et pour mettre en mouvement une action collective, car les gens sont prêts à suivre celui qui exprime ce qu''ils ressentent. Encore faut-il que cet enthousiasme repose sur quelque chose de réel.',
    CommentDecision = 'Un seul trait ferme, à la quatrième place, suscite l''écho de tous les traits souples : le mouvement s''accorde à l''adhésion, comme les astres et les saisons qui ne se trompent jamais de rythme. Pour le consultant, un projet réussit s''il rejoint ce que les gens désirent déjà ; alors l''effort paraît léger à ceux qui y participent.',
    Image = 'Le tonnerre jaillit de la terre et tout s''éveille. La musique est l''image de cet enthousiasme : elle unit les cœurs, célèbre ce qui mérite de l''être et relie le présent à ceux qui nous ont précédés.',
    T1_6 = 'Un enthousiasme qui se claironne. Vous vanter de vos appuis ou de vos relations vous attirera des ennuis ; la joie étalée sans fondement est de mauvais augure.',
    T2_6 = 'Solide comme une pierre. Vous ne vous laissez pas entraîner par l''exaltation ambiante ; vous voyez les premiers signes et vous agissez sans attendre la fin du jour. Cette constance est heureuse.',
    T3_6 = 'Un enthousiasme qui regarde vers le haut en attendant le signal. Compter sur un protecteur au lieu d''agir soi-même fait naître des regrets ; ne tardez pas davantage.',
    T4_9 = 'La source de l''enthousiasme. C''est de vous que part l''élan ; vous obtiendrez beaucoup si vous ne doutez pas, et les amis se rassembleront autour de vous comme une épingle retient les cheveux.',
    T5_6 = 'Une maladie persistante qui ne tue pas. Une pression continuelle vous empêche de vous griser ; désagréable, elle vous garde pourtant en vie et lucide.',
    T6_6 = 'Un enthousiasme qui s''aveugle. Vous vous êtes laissé griser ; mais il est encore temps de revenir à la lucidité une fois l''affaire conclue, et ce changement vous épargne le reproche.'
WHERE num = 16;

-- 17 : traits, du bas vers le haut, 9 6 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Là où règne un élan joyeux, les gens se mettent d''eux-mêmes à suivre. La Suite vient donc naturellement après l''Enthousiasme.',
    Connexion = 'Le tonnerre s''est retiré au milieu du lac : le fort se place sous le faible et gagne ainsi son adhésion. La Suite a pour figure renversée la Réparation de ce qui est gâté ; l''une accueille ce qui vient, l''autre redresse ce qui s''est corrompu.',
    Jugement = 'Savoir suivre apporte une belle réussite, à condition que l''on suive ce qui est juste et avec constance ; alors rien à se reprocher. Le consultant gagne à s''adapter aux circonstances et aux personnes plutôt qu''à imposer sa ligne, sans perdre pour autant sa propre droiture.',
    CommentDecision = 'Le trait ferme vient se mettre sous les traits souples : le fort s''abaisse devant le faible, l''action sert la joie. Qui veut être suivi doit d''abord savoir lui-même se plier aux exigences du moment. Pour le consultant, le temps n''est pas à imposer sa ligne, mais à s''ajuster aux circonstances et aux personnes, sans renoncer à la droiture.',
    Image = 'Le tonnerre s''est enfoui au fond du lac, comme l''énergie qui se retire en hiver. Quand le jour décline, on rentre et l''on se repose : suivre le rythme des choses, c''est aussi savoir s''arrêter à l''heure.',
    T1_9 = 'La règle a changé. Acceptez de réviser votre point de vue et sortez de votre cercle habituel : en vous ouvrant à des personnes différentes, vous réaliserez quelque chose de solide.',
    T2_6 = 'Tenir au petit garçon et lâcher l''homme fait. En vous attachant à des relations faciles et sans envergure, vous perdez le contact avec ce qui pourrait vraiment vous faire grandir.',
    T3_6 = 'Tenir à l''homme fait et lâcher le petit garçon. En choisissant la compagnie exigeante, vous laissez derrière vous des liens commodes ; ce renoncement vous donne ce que vous cherchez, si vous le tenez avec fermeté.',
    T4_9 = 'Être suivi pour en tirer profit. Des gens se rallient à vous, mais si vous utilisez cet appui pour votre avantage, cela tournera mal ; restez loyal et transparent, et vous ne commettrez pas d''erreur.',
    T5_9 = 'Se fier à ce qui est excellent. Celui qui adopte sincèrement le bon parti et s''y tient avec confiance trouve une issue heureuse.',
    T6_6 = 'On le retient et on s''attache à lui davantage encore. Un sage qui voulait se retirer est rappelé par ceux qui ont besoin de lui ; son lien avec eux devient un honneur, comme une offrande portée sur la montagne sacrée.'
WHERE num = 17;

-- 18 : traits, du bas vers le haut, 6 9 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'À force de suivre par complaisance, on laisse les choses se dégrader sans réagir. Le travail sur ce qui s''est gâté vient alors après la Suite.',
    Connexion = 'Le vent souffle au pied de la montagne et y reste enfermé : l''air stagne et les choses pourrissent. La figure est la Suite renversée ; elle montre qu''après l''abandon à la joie vient le temps de redresser, avec l''Approche qui suit.',
    Jugement = 'Remettre en état ce qui a été laissé se corrompre : grande réussite possible, et même une entreprise hardie. Prenez le temps de comprendre avant d''agir, trois jours avant le changement, et veillez trois jours après pour qu''il tienne.',
    CommentDecision = 'En haut, la montagne immobile ; en bas, le vent qui s''affaiblit : l''inertie d''en haut et la mollesse d''en bas ont laissé pourrir la situation. Mais toute décomposition appelle une remise en ordre. Le consultant doit chercher la cause véritable du mal, souvent héritée du passé, puis agir avec décision et surveiller la suite pour que la négligence ne revienne pas.',
    Image = 'Le vent tourne au pied de la montagne et secoue tout ce qui y stagnait. Pour assainir une situation, il faut remuer les gens, réveiller leur énergie, et d''abord nourrir sa propre force morale.',
    T1_6 = 'Redresser ce que le père a laissé se gâter. Quand un héritier reprend les choses en main, l''ancien échappe au blâme ; la tâche comporte des risques, mais elle aboutit bien.',
    T2_9 = 'Redresser ce que la mère a laissé se gâter. Les fautes viennent ici de la faiblesse plus que de la malice : corrigez avec tact, sans brutalité ni raideur excessive.',
    T3_9 = 'Redresser avec trop de vigueur ce que le père a gâté. On commet quelques maladresses et l''on en éprouve un léger regret, mais l''énergie vaut mieux ici que la mollesse : pas de faute grave.',
    T4_6 = 'Tolérer ce que le père a laissé se gâter. Fermer les yeux par indulgence permet au mal de gagner ; en continuant ainsi, vous vous exposeriez à la honte.',
    T5_6 = 'Redresser ce que le père a gâté, et en recevoir des éloges. La remise en ordre est menée avec l''aide de personnes compétentes ; elle vous vaut reconnaissance et respect.',
    T6_9 = 'Ne plus servir les princes, se consacrer à des fins plus hautes. Il n''est pas obligatoire de se mêler de toutes les réparations du monde ; se retirer pour cultiver ses valeurs est légitime quand on a fait sa part.'
WHERE num = 18;

-- 19 : traits, du bas vers le haut, 9 9 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une fois le mal réparé, il redevient possible de grandir et d''aller vers les autres. L''Approche, temps de croissance, succède ainsi à la Réparation de ce qui est gâté.',
    Connexion = 'Deux traits fermes montent par le bas vers quatre traits souples : la lumière s''approche. La figure renversée est la Contemplation ; l''une est le supérieur qui s''approche des inférieurs, l''autre les inférieurs qui lèvent les yeux vers lui. L''une donne, l''autre regarde.',
    Jugement = 'L''approche promet une grande réussite si l''on reste ferme. Mais il faut prévoir que la faveur du moment a une durée : au huitième mois, le vent tourne.',
    CommentDecision = 'Deux traits pleins montent par le bas vers les traits souples : la force gagne du terrain, avec l''accord de ceux qu''elle approche. Cette croissance est joyeuse et docile, conforme au cours des choses. Le consultant se trouve dans une période ascendante ; il doit l''exploiter tout en préparant le moment où la tendance s''inversera, car aucune saison n''est éternelle.',
    Image = 'La terre s''avance au-dessus du lac et le borde. Celui qui a la charge des autres se penche vers eux sans se lasser : il enseigne, il protège, et sa sollicitude n''a pas de limite.',
    T1_9 = 'Approcher ensemble. Vous n''êtes pas seul à monter ; avancer en accord avec d''autres, tout en gardant la ligne juste, est heureux.',
    T2_9 = 'Approcher ensemble, avec l''appui d''en haut. Le mouvement est soutenu : tout est favorable, et il n''y a pas à s''inquiéter de l''avenir.',
    T3_6 = 'Une approche facile et doucereuse. Obtenir par la complaisance ne mène à rien de bon ; si vous vous en rendez compte et changez d''attitude, vous n''aurez rien à vous reprocher.',
    T4_6 = 'Une approche complète. Celui qui est placé haut va lui-même à la rencontre des personnes de talent, sans considération de rang ; c''est une conduite irréprochable.',
    T5_6 = 'Une approche avisée. Un dirigeant qui sait s''entourer des bonnes personnes et leur laisse la liberté d''agir se conduit comme il sied à un grand chef : réussite.',
    T6_6 = 'Une approche généreuse. Celui qui pourrait se tenir à l''écart revient au contraire offrir son expérience à ceux qui en ont besoin ; cette générosité est heureuse et sans reproche.'
WHERE num = 19;

-- 20 : traits, du bas vers le haut, 6 6 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui a grandi devient visible et attire les regards. La Contemplation, où l''on regarde et où l''on est regardé, suit donc l''Approche.',
    Connexion = 'Le vent passe au-dessus de la terre et touche toute chose. Deux traits fermes en haut sont vus par les quatre traits souples d''en bas, comme une tour que l''on regarde de la plaine. La figure renversée est l''Approche.',
    Jugement = 'Regarder et se laisser regarder. Comme l''officiant qui s''est purifié et n''a pas encore présenté l''offrande, on se tient dans un recueillement qui inspire confiance : ceux qui observent lèvent les yeux avec respect.',
    CommentDecision = 'Deux traits pleins dominent quatre traits souples : celui qui est en haut est vu de tous, et son exemple enseigne davantage que ses ordres. La figure concerne aussi l''observation attentive des lois du monde. Le consultant gagnera en influence par sa tenue et sa sincérité plutôt que par l''action ; qu''il observe d''abord et s''exprime ensuite.',
    Image = 'Le vent passe sur la terre et touche chaque herbe. De même, le responsable va voir les gens là où ils vivent, les observe, et adapte ses conseils à ce qu''il a constaté.',
    T1_6 = 'Regarder comme un enfant. Une vision naïve, sans recul, est excusable chez qui n''a pas de responsabilité ; pour une personne qui doit décider, elle serait une faiblesse.',
    T2_6 = 'Regarder par l''entrebâillement de la porte. Ne voir que par la fente de son propre intérêt limite le jugement ; cela peut suffire dans une vie retirée, pas dans une vie active.',
    T3_6 = 'Se regarder vivre pour choisir d''avancer ou de reculer. Le moment est à l''examen de soi : jugez vos actes à leurs effets et décidez en conséquence.',
    T4_6 = 'Contempler la splendeur d''un royaume. Vous avez reconnu un lieu ou une personne qui mérite qu''on la serve ; il est favorable de s''y engager comme un hôte honoré.',
    T5_9 = 'Se regarder vivre. Celui qui est placé en vue doit sans cesse vérifier ce que son comportement produit sur les autres ; cet examen le garde de l''erreur.',
    T6_9 = 'Regarder sa vie avec détachement. Libéré de l''ambition personnelle, on observe sa propre existence comme on observerait celle d''un autre : aucune faute.'
WHERE num = 20;

-- 21 : traits, du bas vers le haut, 9 6 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui est observé attire des rapprochements, mais certains sont faussés par un obstacle qu''il faut briser. Mordre au travers vient ainsi après la Contemplation.',
    Connexion = 'La figure ressemble à une bouche ouverte où un obstacle, le trait ferme de la quatrième place, se tient entre les mâchoires : il faut mordre pour le briser. Renversée, elle devient la Grâce ; l''une tranche par la justice, l''autre orne et adoucit.',
    Jugement = 'Quelque chose fait obstacle entre les mâchoires : il faut mordre au travers, et l''on réussit. Un mensonge, une personne ou un blocage empêche l''union ; le consultant doit l''identifier, trancher et faire appliquer la règle, avec fermeté mais sans excès.',
    CommentDecision = 'La figure dessine une bouche ouverte, barrée par un trait plein à la quatrième place : un obstacle empêche les mâchoires de se rejoindre. Le tonnerre apporte l''énergie, l''éclair la clarté ; ensemble ils permettent de juger juste et d''agir vite. Le consultant doit nommer l''obstacle, qu''il soit une personne ou un mensonge, et le supprimer avec fermeté, sans cruauté.',
    Image = 'L''éclair illumine, le tonnerre frappe, dans le même instant. Pour le consultant, cela veut dire fixer des règles claires et des conséquences connues d''avance ; une sanction comprise de tous paraît juste, une sanction improvisée paraît arbitraire et entretient le conflit.',
    T1_9 = 'Les pieds pris dans les entraves. À la première faute, une correction légère suffit à arrêter le mal avant qu''il ne s''installe : aucune faute.',
    T2_6 = 'Mordre si profond dans la chair tendre que le nez disparaît. Face à un coupable endurci, on dépasse un peu la mesure ; ce zèle se comprend et ne fait pas de tort durable.',
    T3_6 = 'Mordre dans une viande séchée et tomber sur du poison. L''affaire est ancienne et empoisonnée, l''autorité manque pour la régler ; on en retire quelques désagréments, sans faute grave.',
    T4_9 = 'Mordre dans une viande dure et trouver des flèches de métal. L''obstacle est sérieux ; restez dur comme le métal et droit comme la flèche, et gardez conscience de la difficulté : c''est ainsi que l''on réussit.',
    T5_6 = 'Mordre dans une viande séchée et trouver de l''or jaune. La décision vous revient ; tranchez avec impartialité, en sachant le poids de votre responsabilité, et vous ne vous tromperez pas.',
    T6_9 = 'Le cou dans la cangue, les oreilles cachées. Celui qui refuse tout avertissement et s''enfonce dans la faute finit par subir une sanction lourde : issue funeste.'
WHERE num = 21;

-- 22 : traits, du bas vers le haut, 9 6 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'L''obstacle tranché, les choses se rejoignent ; encore faut-il qu''elles prennent une forme harmonieuse. La Grâce, soin de la forme et de l''ornement, fait suite à Mordre au travers.',
    Connexion = 'Le feu brûle au pied de la montagne et en éclaire la beauté. La Grâce est Mordre au travers renversé : la justice tranchée devient une forme qui orne et met de l''ordre. Avec l''Éclatement qui suit, elle avertit que l''ornement poussé à l''extrême épuise ce qu''il recouvre.',
    Jugement = 'La beauté de la forme donne du succès, mais seulement pour de petites choses. L''élégance aide à entreprendre, elle ne suffit pas à décider de l''essentiel.',
    CommentDecision = 'Le trait souple descend parer les traits fermes, et le trait ferme monte parer les souples : la forme naît de ce croisement, comme la culture naît du mélange. Le feu éclaire la montagne sans la traverser. Le consultant doit soigner la présentation et les manières, tout en sachant que la décision importante se jugera sur le fond.',
    Image = 'Un feu au pied de la montagne éclaire ses pentes. On peut régler ainsi les affaires courantes avec élégance ; mais pour les questions graves, les litiges sérieux, une belle apparence ne remplace pas l''examen.',
    T1_9 = 'Parer ses pieds, laisser la voiture et aller à pied. Préférez une avancée modeste par vos propres moyens à un confort emprunté : la dignité est dans la simplicité.',
    T2_6 = 'Parer sa barbe. La forme est au service du fond, comme la barbe suit le menton ; s''occuper de l''apparence seule serait vain.',
    T3_9 = 'Paré et comme luisant. La situation est agréable et flatteuse ; ne vous laissez pas endormir par elle, et restez fidèle à ce qui compte pour que la chance dure.',
    T4_6 = 'Parure ou simplicité ? Un cheval blanc arrive, comme ailé. Ce n''est pas un agresseur mais quelqu''un qui vient sincèrement s''allier ; renoncez à l''éclat au profit de cette relation vraie.',
    T5_6 = 'Parer les collines et les jardins d''un modeste rouleau de soie. Votre présent paraît mince et vous en éprouvez de la gêne ; mais c''est la sincérité qui est reçue, et la fin est heureuse.',
    T6_9 = 'Une parure toute blanche. Au terme du raffinement, on revient à la forme pure, sans ornement ; c''est là que la beauté est la plus juste, et sans reproche.'
WHERE num = 22;

-- 23 : traits, du bas vers le haut, 6 6 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on pousse le raffinement à l''extrême, le fond s''épuise et l''édifice se vide de l''intérieur. L''Éclatement vient ainsi après la Grâce.',
    Connexion = 'Cinq traits souples montent par le bas et menacent le dernier trait ferme, comme la montagne rongée dont il ne reste que le sommet. La figure renversée est le Retour : ce qui s''effondre en haut renaît en bas. L''une est la fin d''une saison, l''autre le commencement de la suivante.',
    Jugement = 'L''édifice se fissure : il ne sert à rien de tenter une action. Le moment est à la patience et à la préservation ; le consultant laisse passer la vague plutôt que de s''y opposer de front, et garde intact ce qui pourra servir à reconstruire.',
    CommentDecision = 'Cinq traits souples montent à l''assaut du dernier trait plein : l''influence corruptrice gagne, étage par étage. Il ne s''agit pas de résister à contretemps, mais de se plier au moment et de s''arrêter, en observant le jeu de la croissance et du déclin. Le consultant préserve ce qui peut l''être et attend que le mouvement s''inverse, car ce qui est vidé sera de nouveau rempli.',
    Image = 'La montagne s''appuie sur la terre qui peut s''effriter sous elle. La seule assise solide est une base large : ceux qui sont en position élevée doivent se montrer généreux envers ceux qui les portent.',
    T1_6 = 'On attaque les pieds du lit. Le mal commence par saper les fondements, au bas de l''édifice ; ceux qui restent fidèles sont menacés, et l''on ne peut rien contre le mouvement.',
    T2_6 = 'On attaque le cadre du lit. Le danger s''approche et l''on est isolé ; ne vous entêtez pas à tenir seul la position, cherchez à vous mettre à l''abri.',
    T3_6 = 'On le brise, sans faute. En rompant avec un entourage corrompu, même au prix de la solitude, vous rejoignez le bon côté ; ce qui paraît une trahison aux yeux du groupe est ici une fidélité à soi.',
    T4_6 = 'Le lit est brisé jusqu''à la peau. Le malheur atteint désormais la personne même ; il n''y a plus d''avertissement à donner, seulement à endurer.',
    T5_6 = 'Un banc de poissons que mènent les dames de la cour. Le mouvement descendant s''inverse : les forces faibles se rangent d''elles-mêmes sous l''autorité juste ; tout devient favorable.',
    T6_9 = 'Un grand fruit reste sur l''arbre, intact. La graine du renouveau survit à la ruine ; l''homme de bien se voit porté par les autres, tandis que celui qui a ruiné la maison reste sans toit.'
WHERE num = 23;

-- 24 : traits, du bas vers le haut, 9 6 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne peut être détruit tout à fait : quand le sommet s''écroule, la force renaît par le bas. Le Retour succède donc à l''Éclatement.',
    Connexion = 'Le tonnerre remue au sein de la terre : la lumière renaît au plus profond de l''obscurité. Un seul trait ferme entre par le bas sous cinq traits souples. La figure est l''Éclatement renversé ; elle correspond au solstice d''hiver, quand la lumière recommence à croître.',
    Jugement = 'Le retour ouvre une voie de succès. Rien n''empêche plus les allées et venues, et les amis reviennent sans qu''on ait à s''en repentir. La lumière repart selon un cycle régulier, comme en sept étapes : c''est le moment de se donner un but.',
    CommentDecision = 'Un trait plein reparaît en bas, sous cinq traits souples : la force revient après avoir été chassée, et sa renaissance se fait avec la douceur de la terre. Ce mouvement cyclique révèle le cœur du monde, qui est de toujours relancer la vie. Le consultant vit un recommencement : qu''il ne le brusque pas, qu''il laisse la force nouvelle grandir d''elle-même.',
    Image = 'Le tonnerre, endormi dans la terre, commence à peine à remuer. Au solstice d''hiver, on laisse ce germe au repos, on ferme les routes et on suspend les voyages : une énergie naissante se protège avant de s''employer.',
    T1_9 = 'Revenir après s''être à peine écarté. Vous avez dévié un instant et vous vous reprenez aussitôt ; nul besoin de regretter, la chance est grande.',
    T2_6 = 'Un retour tranquille. En suivant l''exemple d''une personne de bien, vous retrouvez votre chemin sans heurt ; c''est heureux.',
    T3_6 = 'Revenir, repartir, revenir encore. L''hésitation répétée est dangereuse, mais chaque retour reste une volonté de bien faire : pas de faute, quoique la voie soit instable.',
    T4_6 = 'Marcher au milieu des autres et revenir seul. Lorsque votre entourage prend une mauvaise direction, vous choisissez de rejoindre le bien par vos propres moyens ; ce courage suffit.',
    T5_6 = 'Un retour généreux. Vous examinez vos torts avec grandeur d''âme et vous vous corrigez sans chercher d''excuse : vous n''aurez rien à regretter.',
    T6_6 = 'Manquer l''heure du retour. Celui qui persiste dans l''égarement subit des revers de toute sorte, du dedans comme du dehors ; l''échec peut être si grave qu''il faudra très longtemps pour s''en relever.'
WHERE num = 24;

-- 25 : traits, du bas vers le haut, 9 6 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui est revenu à lui-même agit de nouveau sans détour ni calcul. L''Innocence fait suite au Retour, comme une conduite retrouvée après l''égarement.',
    Connexion = 'Le tonnerre roule sous le ciel : le mouvement naît spontanément, selon la loi d''en haut. L''Innocence a pour figure renversée le Grand Apprivoisement ; l''une est la nature laissée à sa pureté, l''autre la force retenue et cultivée.',
    Jugement = 'Agir sans calcul, avec un cœur non faussé, réussit pleinement, pourvu qu''on reste droit. Dès qu''une arrière-pensée s''introduit, la chance tourne, et il vaut mieux alors ne rien entreprendre.',
    CommentDecision = 'Le trait plein du bas est venu du dehors et règne sur le tonnerre : le mouvement naît spontanément, en accord avec le ciel au-dessus. C''est la conduite de celui qui suit sa nature sans chercher à obtenir. Le consultant peut se fier à ses élans s''ils sont désintéressés ; mais s''il attend un gain, s''il triche avec lui-même, aucune protection ne l''accompagne plus.',
    Image = 'Le tonnerre roule sous le ciel et chaque être reçoit sa vigueur première, sans artifice. On s''en inspire en prenant soin de tout ce qui vit au rythme des saisons, sans forcer la nature.',
    T1_9 = 'Aller droit devant, sans arrière-pensée. Le premier mouvement d''un cœur honnête peut être suivi en toute confiance : il mène au bien.',
    T2_6 = 'Labourer sans compter sur la moisson, défricher sans rêver du champ fertile. Faites chaque chose pour elle-même, sans anticiper le profit : c''est ainsi que l''entreprise réussit.',
    T3_6 = 'Un malheur qu''on n''a pas mérité. La vache attachée au bord du chemin est emmenée par un passant, et c''est le villageois qu''on soupçonne. Il arrive que l''innocent soit pénalisé ; gardez votre calme, cela ne dépend pas de vous.',
    T4_9 = 'Savoir tenir bon. Ce qui vous appartient vraiment ne peut vous être enlevé ; restez fidèle à votre nature et vous n''aurez rien à vous reprocher.',
    T5_9 = 'Une maladie dont on n''est pas responsable. Ne cherchez pas de remède extérieur : le trouble passera de lui-même, et s''acharner à le combattre risquerait de l''aggraver.',
    T6_9 = 'Une action spontanée, mais au mauvais moment. Même sans mauvaise intention, on ne doit pas agir quand la situation ne s''y prête pas ; attendre est la seule conduite sage.'
WHERE num = 25;

-- 26 : traits, du bas vers le haut, 9 9 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une conduite sans tromperie permet d''accumuler sans crainte. Le Grand Apprivoisement, qui amasse et contient une force importante, vient donc après l''Innocence.',
    Connexion = 'Le ciel est au milieu de la montagne : une puissance immense est contenue, et sa force s''accumule. La figure renversée est l''Innocence ; avec l''Alimentation qui suit, elle parle de réserves amassées pour nourrir.',
    Jugement = 'Une grande force retenue et accumulée : la constance est favorable. Il est bon de ne pas rester chez soi, de servir une cause publique ; on peut même se lancer dans une entreprise importante.',
    CommentDecision = 'La montagne arrête le ciel : ce qui est puissant est contenu, et cette énergie retenue se renouvelle jour après jour. Le trait plein du sommet, au-dessus d''un souverain souple, montre qu''on honore les sages et qu''on leur confie la force. Le consultant accumule des ressources, des connaissances, une autorité ; il doit les employer au service des autres et au bon moment, non les garder pour lui.',
    Image = 'Le ciel est enfermé au cœur de la montagne, comme un trésor. On enrichit son caractère en étudiant les paroles et les actes des anciens : c''est ainsi que l''on amasse une force qui ne se perd pas.',
    T1_9 = 'Un danger menace : mieux vaut s''arrêter. Votre élan se heurte à une résistance plus forte ; attendez au lieu de forcer, et votre énergie restera disponible pour le moment où la voie s''ouvrira.',
    T2_9 = 'L''essieu est démonté du char. Vous êtes tenu en arrêt et vous l''acceptez sans révolte ; la force reste intacte pour plus tard.',
    T3_9 = 'Un bon cheval galope derrière d''autres. La voie s''ouvre, mais restez prudent et exercez-vous chaque jour à conduire et à vous défendre ; ainsi, avancer est favorable.',
    T4_6 = 'Une planchette posée sur les cornes naissantes du jeune taureau. Prévenir vaut mieux que contenir : en maîtrisant la fougue avant qu''elle ne soit dangereuse, on s''évite bien des peines.',
    T5_6 = 'Les défenses d''un sanglier châtré. Plutôt que de lutter contre la force sauvage elle-même, on agit sur sa cause, et elle devient inoffensive : heureux.',
    T6_9 = 'Atteindre la voie du ciel. L''énergie longtemps contenue trouve enfin son passage ; elle s''exprime librement et réussit. Le travail de patience accompli auparavant porte maintenant tous ses fruits.'
WHERE num = 26;

-- 27 : traits, du bas vers le haut, 9 6 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui a été amassé doit servir à nourrir. L''Alimentation, le soin de ce qui entretient la vie, vient ainsi après le Grand Apprivoisement.',
    Connexion = 'La figure dessine une bouche ouverte : deux traits fermes, les lèvres, en bas et en haut, et entre eux quatre traits souples. Le tonnerre en bas se meut, la montagne en haut reste immobile, comme la mâchoire qui mâche sous la mâchoire fixe. La figure, symétrique, demeure la même retournée ; son opposée est la Prépondérance du grand.',
    Jugement = 'Tout dépend de la manière de nourrir et de se nourrir. La droiture y apporte le bonheur : observez qui vous nourrissez, et ce que vous cherchez vous-même à mettre dans votre bouche.',
    CommentDecision = 'La figure dessine une bouche ouverte : des lèvres fermes en haut et en bas, du vide au milieu. Nourrir le corps, nourrir l''esprit, nourrir les autres : on juge quelqu''un à ce qu''il absorbe et à ce qu''il distribue. Le consultant doit examiner ses sources de subsistance et ses influences, et veiller à soutenir ceux qui le méritent.',
    Image = 'La montagne au-dessus, le tonnerre en dessous : la mâchoire immobile et la mâchoire qui bouge. Mesurez ce qui sort de votre bouche, vos paroles, et ce qui y entre, votre nourriture : c''est le double apprentissage de la tempérance.',
    T1_9 = 'Laisser de côté sa tortue sacrée pour lorgner, la bouche ouverte, l''assiette d''autrui. Vous aviez de quoi vivre par vous-même et vous enviez les autres ; cette dépendance volontaire vous fait perdre votre dignité.',
    T2_6 = 'Chercher sa pitance en haut, quitter le chemin pour la demander sur la colline. Attendre d''être entretenu par ceux qui ne vous doivent rien vous mènera à des déboires.',
    T3_6 = 'Se détourner de ce qui nourrit vraiment. Courir après une satisfaction après l''autre vide au lieu de remplir ; pendant longtemps, il ne faut plus rien entreprendre dans ce sens.',
    T4_6 = 'Chercher en haut de quoi nourrir les autres. On guette, avide, l''œil d''un tigre, les aides dont on a besoin ; comme ce n''est pas pour soi, ce zèle est heureux et sans reproche.',
    T5_6 = 'S''écarter de l''usage. Vous devriez nourrir les autres et n''en avez pas la force ; appuyez-vous sur plus sage que vous, avec constance, mais ne tentez pas de grande entreprise.',
    T6_9 = 'C''est de lui que vient la nourriture de tous. Une telle responsabilité est périlleuse, mais assumée en conscience elle est heureuse ; on peut même entreprendre une grande traversée.'
WHERE num = 27;

-- 28 : traits, du bas vers le haut, 6 9 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Sans nourriture rien ne bouge ; mais ce qui est trop bien nourri finit par peser plus que ce qui le porte. La Prépondérance du grand fait donc suite à l''Alimentation.',
    Connexion = 'Quatre traits fermes au milieu, un trait souple à chaque extrémité : la poutre est lourde au centre et faible aux deux bouts, elle ploie. La figure reste la même renversée ; son opposée est l''Alimentation, où les traits fermes sont aux bords et les souples au milieu.',
    Jugement = 'Le grand est en excès : la maîtresse poutre ploie sous la charge. La situation ne peut rester en l''état ; il faut agir, trouver une issue, soulager ce qui porte trop, et cela peut réussir si l''on ne perd pas de temps.',
    CommentDecision = 'Quatre traits pleins au centre, deux traits brisés aux extrémités : le cœur est trop lourd pour des appuis trop faibles. Une situation exceptionnelle, qui ne peut durer. Mais le centre reste ferme et le mouvement est doux et joyeux : le consultant doit agir sans brutalité, avec prudence, pour soulager la structure avant qu''elle ne cède.',
    Image = 'L''eau du lac est montée si haut qu''elle noie les arbres. Dans les temps extraordinaires, on tient bon même seul, et si l''on doit se retirer du monde, on le fait sans amertume.',
    T1_6 = 'Poser des joncs blancs sous ce qu''on dépose à terre. Dans une passe critique, les précautions les plus minutieuses ne sont pas excessives : elles évitent l''erreur.',
    T2_9 = 'Un saule desséché qui repousse à sa base, un vieil homme qui épouse une jeune femme. L''alliance avec ce qui est neuf et modeste redonne de la vitalité ; tout devient favorable.',
    T3_9 = 'La poutre cède. Celui qui veut tout porter seul et n''écoute aucun conseil provoque l''effondrement : issue funeste. Acceptez l''aide, partagez la charge, avant qu''il ne soit trop tard.',
    T4_9 = 'La poutre est renforcée. Vous recevez l''appui nécessaire ; ne l''utilisez pas pour des ambitions personnelles, sous peine de honte.',
    T5_9 = 'Un saule desséché qui fleurit, une vieille femme qui prend un jeune mari. Un éclat tardif, sans racine ni avenir ; on ne peut rien en blâmer, mais rien non plus en attendre.',
    T6_6 = 'Traverser le gué alors que l''eau passe par-dessus la tête. Vous vous engagez dans une tâche qui vous dépasse et vous en souffrirez ; mais un sacrifice consenti pour une juste cause ne mérite pas de reproche.'
WHERE num = 28;

-- 29 : traits, du bas vers le haut, 6 9 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'L''excès ne peut durer : ce qui dépasse la mesure finit par basculer dans le vide. L''Insondable, le gouffre de l''eau, vient ainsi après la Prépondérance du grand.',
    Connexion = 'L''eau redoublée : un danger s''ajoute à un danger. Dans chaque trigramme, un trait ferme est pris entre deux traits souples, comme le cœur sincère au milieu du péril. La figure, symétrique, reste la même retournée ; son opposée est Ce qui s''attache, le feu : l''eau coule vers le bas, le feu monte ; l''une pénètre, l''autre éclaire.',
    Jugement = 'Le danger se répète, passe après passe. Seule une confiance intérieure inébranlable permet de traverser ; c''est elle qui fait réussir et donne du prix à ce que l''on entreprend.',
    CommentDecision = 'Deux fois l''eau : chaque trigramme enferme un trait plein entre deux traits brisés, une force vive prise dans le creux. L''eau ne s''arrête pas au bord du gouffre ; elle le remplit et continue. Le consultant doit garder sa ligne intérieure sans se laisser emporter, avancer avec constance et utiliser l''expérience du danger pour s''en protéger à l''avenir.',
    Image = 'L''eau revient sur l''eau sans jamais tarir. À son exemple, on garde une conduite régulière et l''on reprend inlassablement ce que l''on transmet, jusqu''à ce que ce soit acquis.',
    T1_6 = 'Tomber dans une fosse au fond du gouffre. S''accoutumer au danger jusqu''à ne plus le voir fait perdre tout repère ; l''issue est mauvaise.',
    T2_9 = 'Le gouffre est encore périlleux. On ne s''en sortira pas d''un coup ; contentez-vous de petits progrès qui vous maintiennent à flot.',
    T3_6 = 'Gouffre devant, gouffre derrière. Chaque mouvement vous enfonce davantage : arrêtez-vous, ne bougez pas, attendez qu''une issue se dessine.',
    T4_6 = 'Une offrande réduite au strict nécessaire, dans de la vaisselle de terre, présentée par une simple lucarne plutôt que par la grande porte. Dans l''épreuve, les formes n''importent plus ; une démarche simple et sincère suffit à nouer l''entente et évite la faute.',
    T5_9 = 'Le gouffre n''a pas encore débordé ; l''eau arrive juste au bord. Ne visez pas plus que de sortir du danger ; la sobriété de l''ambition vous sauvera.',
    T6_6 = 'Entravé de cordes, enfermé derrière des haies d''épines. Celui qui a perdu la voie reste longtemps prisonnier de ses erreurs ; plusieurs années peuvent passer avant qu''il ne s''en libère.'
WHERE num = 29;

-- 30 : traits, du bas vers le haut, 9 6 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui est tombé dans le gouffre cherche quelque chose où s''accrocher. Ce qui s''attache, la clarté du feu, succède donc à l''Insondable et clôt la première moitié du livre.',
    Connexion = 'Le feu redoublé : une clarté qui s''ajoute à une clarté. Dans chaque trigramme, un trait souple est tenu entre deux traits fermes, comme la flamme qui n''existe qu''attachée à ce qu''elle brûle. La figure, symétrique, reste la même retournée ; son opposée est l''Insondable, l''eau.',
    Jugement = 'Ce qui brille s''appuie sur autre chose pour briller. La constance est favorable et apporte le succès ; prenez soin de ce qui est docile et fécond, comme on soigne une vache.',
    CommentDecision = 'Un trait brisé au centre de chaque trigramme, entouré de traits pleins : la lumière est creuse au cœur et ne tient que par son support. Soleil et lune s''attachent au ciel, plantes et herbes au sol. Le consultant doit reconnaître ce dont il dépend, s''y attacher avec justesse et cultiver la docilité intérieure qui rend la clarté durable.',
    Image = 'Une clarté qui se lève, puis se lève encore, jour après jour. Celui qui a de l''influence ne laisse pas sa lumière s''éteindre entre deux occasions : il l''entretient sans interruption, et c''est cette continuité qui lui permet d''éclairer loin autour de lui.',
    T1_9 = 'Des traces de pas qui se croisent au matin. Au début de la journée, tout se mêle ; prenez le temps de vous recueillir et d''agir avec sérieux, et vous éviterez la faute.',
    T2_6 = 'Une lumière jaune. Le centre et la mesure : une clarté tempérée, sans excès ni défaut, apporte le plus grand bonheur. Gardez cette juste mesure dans vos jugements comme dans vos actes.',
    T3_9 = 'Le soleil est bas sur l''horizon. Soit l''on se réjouit simplement en tapant sur son pot, soit l''on se lamente sur le temps qui passe ; se désespérer de la fin est de mauvais augure.',
    T4_9 = 'Un éclat soudain qui prend feu, se consume et tombe dans l''oubli. La flamme trop vive dévore son propre combustible : la démesure se condamne d''elle-même.',
    T5_6 = 'Larmes en torrent, soupirs et plaintes. Celui qui comprend profondément la gravité de sa situation et change d''attitude en tire finalement un grand bien.',
    T6_9 = 'Le souverain l''envoie en expédition. Il frappe les chefs, épargne ceux qui ont suivi : la rigueur se porte sur la cause du mal, non sur tous ceux qu''il a entraînés.'
WHERE num = 30;

-- 31 : traits, du bas vers le haut, 6 6 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'La première moitié du livre partait du ciel et de la terre ; la seconde part de l''homme et de la femme, d''où naissent la famille et la société. Elle s''ouvre sur l''Influence, l''attirance qui rapproche deux êtres.',
    Connexion = 'La montagne en bas, le lac en haut : la montagne porte le lac qui la nourrit. Le jeune homme se place au-dessous de la jeune fille, et l''attirance naît de cette déférence. Renversée, la figure devient la Durée ; l''une est la rencontre rapide, l''autre la longue persistance.',
    Jugement = 'L''attraction réciproque réussit. La constance est favorable, et c''est un bon moment pour une union, pour un mariage comme pour une association. Le consultant touche les autres en se montrant disponible plutôt qu''en cherchant à les séduire.',
    CommentDecision = 'Le lac, jeune fille, est en haut ; la montagne, jeune homme, est en bas : le fort se place sous le faible, et cette humilité provoque l''attraction. Les deux trigrammes se répondent trait pour trait. Le consultant est invité à se laisser toucher et à toucher les autres, sans calcul, en restant ouvert comme un lac qui reçoit la pluie.',
    Image = 'Le lac repose sur la montagne qu''il humidifie. En se rendant disponible, sans préjugés ni idées arrêtées, on devient capable d''accueillir autrui et de recevoir ce qu''il apporte.',
    T1_6 = 'L''attirance se fait sentir dans le gros orteil. Le mouvement est amorcé mais invisible ; l''intention existe sans avoir d''effet. Il ne faut pas encore agir, ni juger sur cette première impulsion.',
    T2_6 = 'L''attirance atteint les mollets. Se mettre en mouvement sur une impulsion serait malheureux ; attendre l''impulsion juste porte chance.',
    T3_9 = 'L''attirance monte aux cuisses, qui suivent ce qui passe. Se laisser entraîner par chaque désir d''autrui, c''est renoncer à soi ; persister conduit à l''humiliation.',
    T4_9 = 'Le cœur s''émeut, les pensées vont et viennent. Une constance sereine dissipe le regret ; si vous cherchez à influencer par manœuvre, seuls vos proches vous suivront.',
    T5_9 = 'L''attirance touche la nuque. Une volonté ferme, difficile à émouvoir, n''a rien à regretter ; elle n''a cependant pas d''influence sur les autres.',
    T6_6 = 'L''attirance ne passe plus que par les mâchoires, les joues et la langue. Les beaux discours sans substance ne touchent personne ; méfiez-vous des promesses en l''air.'
WHERE num = 31;

-- 32 : traits, du bas vers le haut, 6 9 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une attirance ne suffit pas : l''union qu''elle fait naître doit pouvoir durer. La Durée suit l''Influence comme l''engagement suit la rencontre.',
    Connexion = 'Le tonnerre et le vent, l''aîné et la fille aînée : ils se meuvent ensemble et se renforcent. La figure est l''Influence renversée ; avec la Retraite qui suit, elle rappelle que même ce qui dure connaît le moment de se retirer.',
    Jugement = 'La durée réussit sans reproche. La constance est favorable, et il est bon d''avoir une direction à suivre. Pour le consultant, ce qui compte est de tenir dans le temps : une relation, un travail, un engagement mûrissent par la fidélité, non par les coups d''éclat.',
    CommentDecision = 'Le tonnerre, en haut, et le vent, en bas, agissent toujours de concert : la durée n''est pas l''immobilité, mais la fidélité à une loi au travers du mouvement. Le soleil et la lune brillent sans fin parce qu''ils suivent leur course. Le consultant doit bâtir sur ce qui est constant, sans pour autant se raidir : la persévérance s''adapte aux saisons sans perdre son cap.',
    Image = 'Le tonnerre et le vent vont toujours ensemble, sans jamais se fixer. Le consultant y apprend que la constance n''est pas la raideur : on peut bouger sans cesse et garder pourtant le même cap ; ce qui doit rester stable, ce sont les principes, pas les gestes.',
    T1_6 = 'Chercher la durée trop vite. Vouloir une relation ou une situation établie dès le départ, c''est aller au-devant d''échecs ; toute durée se construit pas à pas.',
    T2_9 = 'Le regret s''efface. Votre force dépasse votre position, ce qui pourrait vous pousser à des excès ; en restant au juste milieu, vous évitez d''en abuser et vous conservez la confiance des autres.',
    T3_9 = 'Manquer de constance dans son caractère. Celui qui se laisse ballotter par ses humeurs subit la honte ; persister dans cette instabilité ne mène à rien.',
    T4_9 = 'Pas de gibier dans le champ. Chercher là où il n''y a rien, même longtemps, ne donne rien : changez de terrain plutôt que d''insister.',
    T5_6 = 'La constance dans la fidélité. Elle est juste pour qui doit suivre, mais celui qui doit décider ne peut se contenter d''obéir : chacun doit trouver la durée qui convient à son rôle.',
    T6_6 = 'L''agitation permanente. Être toujours en mouvement, sans jamais rien approfondir, épuise et conduit à l''échec. Celui qui ne laisse jamais rien mûrir n''obtient rien de durable.'
WHERE num = 32;

-- 33 : traits, du bas vers le haut, 6 6 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui dure finit par occuper trop longtemps la même place, et vient l''heure de s''effacer. Dùn prend donc la suite de Héng, la constance.',
    Connexion = 'Sous Qián, le ciel, se dresse Gèn, la montagne : elle monte, mais le ciel recule à mesure. Retournée, la figure donne Dà Zhuàng, la force qui avance ; tous ses traits inversés donnent Lín, l''approche de ce qui grandit. Dans Dùn, deux traits brisés gagnent par le bas et la force se replie.',
    Jugement = 'Dùn annonce un succès qui passe par le repli. Une persévérance modeste, appliquée à de petites choses, reste profitable. Le consultant n''a pas la main : s''éloigner à temps lui garde ses ressources intactes.',
    CommentDecision = 'La figure décrit un rapport de forces qui bascule : l''ombre progresse d''en bas, et s''obstiner reviendrait à s''user pour rien. Reculer n''est ni fuite ni défaite si on le fait tôt et en ordre, tant que le trait ferme du cinquième rang trouve encore un écho au deuxième. Dégagez-vous d''un conflit, d''un poste ou d''une relation qui se dégrade avant d''y être contraint, et gardez la maîtrise de vos conditions de départ.',
    Image = 'Une montagne sous le ciel : si haut qu''elle s''élève, le ciel reste hors d''atteinte. Le sage tient ainsi les gens mesquins à distance, sans colère ni mépris, par une réserve digne qu''ils ne peuvent franchir. Au consultant de poser ses limites calmement plutôt que de se battre.',
    T1_6 = 'En queue de la retraite, on est le plus exposé. Ce n''est pas le moment d''entreprendre quoi que ce soit : tenez-vous tranquille et le danger passera.',
    T2_6 = 'Une courroie en cuir de bœuf jaune le retient, que nul ne saurait rompre. Un attachement loyal et mesuré vous lie à quelqu''un de mieux placé ; ce lien tient, même quand tout pousse au départ.',
    T3_9 = 'Une retraite entravée est pénible et périlleuse. Ce qui vous retient, ce sont des gens ou des obligations ; occupez-vous-en comme d''une maisonnée qu''on nourrit, sans leur confier les décisions importantes.',
    T4_9 = 'Se retirer de plein gré fait du bien à qui a de la tenue. L''homme de peu n''y parvient pas et s''y abîme. Partez pendant qu''il en est temps, sans rancune et sans regarder en arrière.',
    T5_9 = 'Une retraite accomplie avec élégance. Vous partez au bon moment, avec courtoisie et fermeté, et personne ne peut vous le reprocher ; tenir ce cap est heureux.',
    T6_9 = 'Une retraite joyeuse et sans attache. Celui qui s''est entièrement dégagé voit tout lui profiter : il n''a plus ni doute ni dette.'
WHERE num = 33;

-- 34 : traits, du bas vers le haut, 9 9 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un repli ne saurait être définitif : la force ménagée pendant Dùn se reconstitue et réclame de s''exercer. C''est pourquoi Dà Zhuàng vient ensuite.',
    Connexion = 'Zhèn, le tonnerre, gronde au-dessus de Qián, le ciel : quatre traits pleins montent d''en bas. C''est Dùn retourné, et l''opposé de Guān, la contemplation immobile. Là où Dùn enseigne l''art de céder, Dà Zhuàng enseigne la maîtrise d''une force qui déborde.',
    Jugement = 'Dà Zhuàng dit la grandeur de la force, et n''y met qu''une condition : la droiture. Une vigueur qui reste juste profite ; celle qui s''emballe se retourne contre son auteur. Le consultant a les moyens d''agir, il lui reste à choisir une cause qui les mérite.',
    CommentDecision = 'Le fort monte et l''emporte en nombre : c''est l''heure où l''on peut presque tout. Le danger tient justement à cette facilité, car la puissance tente d''écraser, de hâter, de ne plus écouter. Une force vraiment grande est celle qui reste conforme à ce qui est juste. Avant d''agir, demandez-vous si vous auriez le même projet sans la position de force.',
    Image = 'Le tonnerre roule au-dessus du ciel. L''homme accompli en tire une discipline : ne poser le pied sur aucun chemin que la règle désapprouve. Ce n''est pas faiblesse, car se tenir soi-même est la forme la plus haute du pouvoir.',
    T1_9 = 'La vigueur ne va pas plus loin que les orteils. Se mettre en marche avec si peu d''assise mène sûrement au malheur ; attendez d''avoir pris pied.',
    T2_9 = 'Persévérer apporte le bonheur. Le chemin s''ouvre parce que vous restez au centre, sans excès ; n''en profitez pas pour accélérer.',
    T3_9 = 'Le petit se sert de sa force, le noble s''en abstient. S''obstiner est dangereux : le bélier qui charge la haie s''y emmêle les cornes. Trouvez une autre manière que la poussée frontale.',
    T4_9 = 'La haie cède et les cornes ne s''y prennent plus. La force loge désormais dans l''essieu d''une grosse charrette, une puissance qui porte au lieu de frapper. Persévérez, les regrets s''effacent.',
    T5_6 = 'Le bélier s''égare sans qu''on s''en aperçoive, dans la facilité. La combativité n''est plus nécessaire et il n''y a rien à regretter ; laissez aller la raideur.',
    T6_6 = 'Le bélier a chargé la haie : il ne peut ni reculer ni passer. Rien ne s''arrange tant que l''on s''entête. En reconnaissant la difficulté et en l''endurant, on finit par s''en tirer.'
WHERE num = 34;

-- 35 : traits, du bas vers le haut, 6 6 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'La force qui s''est affermie dans Dà Zhuàng ne reste pas en place ; elle se traduit par une avancée visible. Jìn en est la suite naturelle.',
    Connexion = 'Lí, le feu et le soleil, paraît au-dessus de Kūn, la terre : c''est le matin. Retournée, la figure devient Míng Yí, le soleil passé sous la terre ; ses traits inversés donnent Xū, l''attente. On va ici de l''espoir à la montée.',
    Jugement = 'Jìn est le temps de l''avancement reconnu. Le prince qui sert la paix du royaume reçoit des chevaux en nombre et obtient trois audiences dans la même journée : les faveurs se succèdent. Le consultant peut compter sur l''appui d''une autorité qui apprécie ses services.',
    CommentDecision = 'Deux forces s''accordent : une clarté en haut, une docilité en bas. Le trait souple de la cinquième place montre un chef ouvert, qui élève ceux qui le servent bien plutôt que de les craindre. Pour le consultant, le progrès vient de la confiance qu''il inspire ; il se gagne par le service loyal et se perd par l''intrigue.',
    Image = 'Le soleil se lève sur la terre et l''éclaire de plus en plus. Chacun a de même à faire rayonner ce qu''il a de meilleur, sans attendre qu''on le lui reconnaisse. Le progrès durable part de la qualité intérieure qu''on rend visible.',
    T1_6 = 'On avance et l''on se heurte à un refus. Restez droit : si l''on ne vous fait pas encore confiance, montrez-vous large et patient, et vous n''aurez aucun tort.',
    T2_6 = 'On avance, mais le cœur est triste. Persévérez : une grande faveur viendra d''une aïeule, d''une protectrice âgée qui vous veut du bien.',
    T3_6 = 'Tout le monde est d''accord. La confiance de vos proches vous porte et ce qui vous retenait se dissipe ; avancez avec eux.',
    T4_9 = 'On progresse comme un gros rat qui emplit ses réserves. Un avancement obtenu en cachette, par accaparement, est dangereux à maintenir : il ne supporte pas le grand jour.',
    T5_6 = 'Plus de regret. Gagner ou perdre ne doit pas vous occuper ; agissez, car le climat est favorable et chaque initiative porte.',
    T6_9 = 'Avancer tête baissée, cornes en avant. Cette dureté n''est admissible que pour remettre de l''ordre chez soi ; elle comporte un risque mais peut réussir. S''y complaire serait une honte.'
WHERE num = 35;

-- 36 : traits, du bas vers le haut, 9 6 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'À force d''avancer, on s''expose et l''on finit par être touché. Après Jìn vient donc Míng Yí, la clarté qui se blesse.',
    Connexion = 'Lí, le feu, est passé sous Kūn, la terre : le soleil a plongé sous l''horizon. C''est Jìn retourné ; l''inversion de tous ses traits donne Sòng, le litige. À la montée du matin répond la nuit où il faut protéger sa lumière.',
    Jugement = 'Míng Yí signale une époque où la clarté est maltraitée : un pouvoir sombre gouverne et les meilleurs sont suspects. Ce qui sert alors, c''est de rester droit malgré la peine, sans étaler ce qu''on pense. Le consultant tient bon en gardant ses convictions à l''abri.',
    CommentDecision = 'La lumière intérieure demeure, mais une masse docile et obscure la recouvre. Deux attitudes sont données en exemple : le sage qui traverse l''épreuve en tenant son éclat caché, et le parent du tyran qui feint la folie pour préserver son intégrité. Face à une hiérarchie hostile ou à un milieu malveillant, on ne provoque pas ; on protège ce qu''on sait être vrai et l''on attend que la nuit passe.',
    Image = 'La lumière est rentrée dans la terre. Au milieu de la foule, le sage tamise sa clarté : il voit tout, mais n''en laisse paraître qu''une part, et c''est ainsi qu''il éclaire encore. Ne tout dire ni tout montrer est ici une forme de lucidité.',
    T1_9 = 'La lumière est blessée en plein vol et l''oiseau baisse les ailes. Le noble en route passe trois jours sans manger ; là où il arrive, on jase sur lui. Partir est juste, même si cela coûte et qu''on vous comprend mal.',
    T2_6 = 'Blessé à la cuisse gauche. La blessure gêne sans empêcher d''agir : portez secours aux autres avec la vigueur d''un cheval, et l''issue sera heureuse.',
    T3_9 = 'Pendant la chasse vers le sud, on s''empare du grand chef. Le mal est saisi à sa source, mais on ne redresse pas tout en un jour ; n''exigez pas de changement trop rapide.',
    T4_6 = 'Entré par le flanc gauche du ventre, on découvre ce que pense vraiment le pouvoir obscur. Vous savez désormais à quoi vous en tenir : passez la porte et quittez la cour tant que la sortie reste libre.',
    T5_6 = 'L''obscurcissement de la lumière, à la manière du prince Ji. Enfermé au cœur du mauvais régime, il cacha sa droiture pour la garder intacte ; persévérer ainsi est profitable.',
    T6_6 = 'Pas de clarté, mais les ténèbres. Celui qui s''était hissé jusqu''au ciel tombe au fond de la terre : le pouvoir obscur finit par se détruire lui-même.'
WHERE num = 36;

-- 37 : traits, du bas vers le haut, 9 6 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Qui a été blessé au-dehors revient vers les siens. Jiā Rén suit Míng Yí comme le foyer suit l''épreuve.',
    Connexion = 'Xùn, le vent, s''élève au-dessus de Lí, le feu : la chaleur du foyer rayonne vers l''extérieur. Retournée, la figure donne Kuí, la divergence ; ses traits inversés donnent Xiè, le dénouement. Jiā Rén montre les liens qui tiennent quand chacun est à sa place.',
    Jugement = 'Jiā Rén traite de la maison et des rôles qui la font vivre. Il est profitable que la femme, c''est-à-dire celle ou celui qui tient l''intérieur, persévère dans sa tâche. Pour le consultant, l''ordre du cercle proche prime : c''est de là que part toute influence.',
    CommentDecision = 'Le deuxième trait, souple, tient sa juste place au-dedans, et le cinquième, ferme, la sienne au-dehors. Lorsque parents et enfants, aînés et cadets remplissent leur rôle, la maison est en ordre, et une société bien réglée n''est qu''une famille étendue. Le conseil est concret : clarifiez qui fait quoi, tenez parole chez vous, et le reste suivra.',
    Image = 'Le vent naît du feu et en porte la chaleur. Le sage veille à ce que ses paroles reposent sur des faits et que sa conduite ne varie pas. L''influence sort du foyer et dépend de sa constance.',
    T1_9 = 'Des règles claires posées dès le départ. Une famille ou une équipe se tient mieux quand les limites sont fixées avant les difficultés ; ainsi on n''a rien à regretter.',
    T2_6 = 'Ne pas courir après ses envies, mais veiller à la table et aux besoins de la maison. Tenir fidèlement ce rôle, discret et central, porte bonheur.',
    T3_9 = 'Quand la maison s''échauffe, trop de sévérité laisse des regrets, mais l''issue reste bonne. Si l''on laisse au contraire tout aller dans les rires et la légèreté, on finit dans la honte. Mieux vaut un peu trop de fermeté que pas assez.',
    T4_6 = 'Elle fait la richesse de la maison. Une gestion attentive et bienveillante enrichit le foyer : grand bonheur.',
    T5_9 = 'Le roi se tient au milieu des siens. Son autorité naît de l''affection et non de la peur ; rien à craindre, le bonheur suit.',
    T6_9 = 'Sincérité et dignité mènent au bonheur final. Celui qui a la charge des autres gagne leur respect en exigeant d''abord de lui-même.'
WHERE num = 37;

-- 38 : traits, du bas vers le haut, 9 9 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand l''ordre d''une maison s''use, les intérêts de ses membres se séparent. D''où Kuí, la divergence, qui vient après Jiā Rén.',
    Connexion = 'Lí, le feu, monte au-dessus de Duì, le lac, dont l''eau descend : les deux mouvements s''écartent. C''est Jiā Rén retourné ; l''inversion de ses traits donne Jiǎn, l''obstacle. Là où la famille rassemble, Kuí montre des natures qui vont chacune leur voie.',
    Jugement = 'Kuí est le temps des désaccords. Les grandes entreprises communes n''y réussissent pas, mais les petites choses, menées avec tact, aboutissent. Le consultant obtiendra davantage par des rapprochements modestes que par une union imposée.',
    CommentDecision = 'Deux sœurs vivent sous le même toit, chacune tournée vers un avenir différent : le feu monte, le lac descend. L''opposition n''est pourtant pas stérile, car le ciel et la terre diffèrent et œuvrent ensemble, l''homme et la femme aussi. Repérez ce qui reste commun dans la différence et commencez par là, à petite échelle.',
    Image = 'Le feu en haut, le lac en bas. L''homme de qualité sait rejoindre les autres sans se confondre avec eux : il partage ce qui peut l''être et garde ce qui lui est propre. Le consultant peut coopérer sans renoncer à ce qui le distingue.',
    T1_9 = 'Le regret s''efface. Le cheval perdu, ne le poursuivez pas : il reviendra de lui-même. Si vous croisez des gens hostiles, recevez-les poliment sans vous y lier ; ainsi pas d''erreur.',
    T2_9 = 'On croise son maître au détour d''une ruelle. Quand les chemins réguliers sont barrés, une rencontre informelle permet de renouer ; ce détour n''est pas une faute.',
    T3_6 = 'On voit la charrette tirée en arrière, les bœufs arrêtés, l''homme marqué au front et au nez. Tout semble se liguer contre vous et le début est mauvais, mais la fin sera bonne : tenez à ce qui vous lie à l''allié juste.',
    T4_9 = 'Isolé par la discorde, on rencontre un homme de valeur avec qui s''associer en toute bonne foi. La situation reste risquée, mais cette alliance sincère évite l''erreur.',
    T5_6 = 'Le regret s''efface. Le compagnon mord à travers l''enveloppe : l''obstacle entre vous est mince et il le perce. Allez vers lui, où serait l''erreur ?',
    T6_9 = 'Seul dans la discorde, on voit chez l''autre un porc couvert de boue, une charrette pleine de démons. On tend l''arc, puis on le relâche, car l''autre vient en prétendant et non en ennemi. La pluie tombe, la tension se résout, et vient le bonheur.'
WHERE num = 38;

-- 39 : traits, du bas vers le haut, 6 6 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Des volontés divergentes finissent par se barrer mutuellement la route. Jiǎn fait suite à Kuí : après la discorde vient l''empêchement.',
    Connexion = 'Kǎn, l''eau et le péril, se tient au-dessus de Gèn, la montagne qui arrête : le danger en face, une pente raide sous les pieds. Retournée, la figure devient Xiè, le dénouement ; ses traits inversés donnent Kuí. Jiǎn noue ce que Xiè délie.',
    Jugement = 'Jiǎn est l''empêchement. Le sud-ouest, pays des plaines, est favorable, le nord-est, pays des montagnes, ne l''est pas : on choisit le chemin praticable plutôt que l''escalade. Il est bon de consulter une personne d''expérience, et tenir droit mène au bonheur.',
    CommentDecision = 'Voir le péril et savoir s''arrêter devant lui, c''est déjà de la sagesse. L''obstacle n''est pas une punition mais une information : le terrain refuse le passage direct. Le consultant gagne à contourner, à s''entourer, à demander conseil, et surtout à ne pas s''entêter seul dans la voie la plus dure. Le temps de Jiǎn, bien employé, a une grande valeur.',
    Image = 'De l''eau sur la montagne ne peut s''écouler d''un trait et doit chercher son chemin. Devant ce qui bloque, le sage se tourne vers lui-même et travaille sa propre conduite. Un empêchement extérieur devient l''occasion d''une correction intérieure.',
    T1_6 = 'Aller de l''avant, c''est rencontrer la difficulté ; revenir vous vaut l''estime. Ne forcez pas le passage, montrez plutôt que vous savez attendre.',
    T2_6 = 'Le serviteur du roi rencontre obstacle sur obstacle, et ce n''est pas sa faute. Quand le devoir vous place au-devant des difficultés, affrontez-les sans vous accuser : vous agissez pour une cause qui vous dépasse.',
    T3_9 = 'Avancer mène à l''impasse ; on fait demi-tour. Votre place est auprès de ceux qui comptent sur vous, et ce retour les rassure et vous rend utile.',
    T4_6 = 'Partir conduit au blocage, revenir conduit à l''alliance. Seul, vous ne passerez pas ; regroupez-vous avec des personnes fiables avant de reprendre la route.',
    T5_9 = 'Au plus fort de l''empêchement, des amis arrivent. Qui reste ferme au centre attire les aides dont il a besoin ; acceptez-les et coordonnez-les.',
    T6_6 = 'Aller conduit à la difficulté, revenir apporte un grand bonheur. Celui qui pourrait rester à l''écart revient prêter la main ; consulter un esprit supérieur est profitable.'
WHERE num = 39;

-- 40 : traits, du bas vers le haut, 6 9 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un blocage ne dure pas toujours ; vient le moment où les nœuds se défont. Xiè vient donc après Jiǎn.',
    Connexion = 'Zhèn, le tonnerre, éclate au-dessus de Kǎn, la pluie : l''orage crève et l''air se détend. C''est Jiǎn retourné ; ses traits inversés donnent Jiā Rén. Là où Jiǎn arrête, Xiè remet en mouvement.',
    Jugement = 'Xiè est la délivrance après la crise, et le sud-ouest, terrain ouvert, lui est favorable. S''il ne reste rien à accomplir, revenir au calme apporte le bonheur. S''il reste quelque chose à faire, le faire vite est heureux.',
    CommentDecision = 'Le mouvement sort du danger et une issue s''ouvre. Tout l''enjeu est de ne pas prolonger la crise une fois qu''elle est passée. Réglez promptement ce qui doit l''être, puis retrouvez un rythme ordinaire, sans chercher de coupables ni rejouer les conflits. Comme les bourgeons éclatent après l''orage, ce qui était gelé reprend vie.',
    Image = 'Le tonnerre et la pluie arrivent ensemble, et l''orage lave l''atmosphère. L''homme de bien en tire l''indulgence : il passe sur les erreurs et pardonne les fautes. Le consultant allège sa situation en renonçant aux rancunes.',
    T1_6 = 'Aucun tort. L''obstacle est levé ; restez tranquille et reprenez des forces, sans rien ajouter.',
    T2_9 = 'À la chasse, trois renards tombent et une flèche jaune vous revient. Débusquer les flatteurs et les intrigants tout en gardant une droiture mesurée mène au bonheur.',
    T3_6 = 'Un porteur chargé de son fardeau monte en voiture : il attire les brigands. S''installer dans un rang qui ne correspond pas à ses moyens provoque l''envie et finit dans la honte.',
    T4_9 = 'Défais-toi de ton gros orteil. Écartez les personnes médiocres qui s''accrochent à vous ; alors viendra un ami véritable, à qui l''on peut se fier.',
    T5_6 = 'Seul l''homme de bien sait se délier, et cela lui porte bonheur. Les gens de peu comprennent alors qu''il est résolu et s''éloignent d''eux-mêmes.',
    T6_6 = 'Le prince tire sur un faucon perché en haut d''un rempart et l''abat. L''adversaire le plus haut placé, qui résistait, est vaincu avec la bonne arme au bon moment ; tout devient favorable.'
WHERE num = 40;

-- 41 : traits, du bas vers le haut, 9 9 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le relâchement qui suit la délivrance laisse perdre quelque chose. Aussi Sǔn, la diminution, succède-t-il à Xiè.',
    Connexion = 'Gèn, la montagne, domine Duì, le lac : l''eau s''évapore vers le haut et nourrit la montagne, le bas s''appauvrit au profit du haut. Retournée, la figure donne Yì, l''accroissement ; ses traits inversés donnent Xián, l''attirance. Sǔn et Yì forment la paire du moins et du plus.',
    Jugement = 'Sǔn parle de réduction consentie. Faite avec sincérité, elle est très heureuse et sans reproche ; on peut s''y tenir et agir. Deux simples bols suffisent pour l''offrande : la pauvreté des moyens n''empêche pas la justesse du geste.',
    CommentDecision = 'Ce qui diminue en bas et augmente en haut n''est pas forcément une perte : tout dépend du temps et de l''esprit. Quand les ressources sont maigres, la forme importe moins que le fond, et la sobriété devient une qualité. Le consultant doit réduire son train, ses dépenses ou ses ambitions sans amertume, en distinguant l''essentiel de l''accessoire ; cette simplicité lui vaut la confiance.',
    Image = 'Un lac au pied de la montagne s''évapore pour la nourrir. L''homme de bien maîtrise sa colère et bride ses désirs : c''est en lui-même qu''il commence à retrancher. Réduire ses excès rend plus libre qu''amasser.',
    T1_9 = 'Une fois sa propre tâche achevée, partir vite prêter main-forte est sans reproche. Mesurez pourtant ce que vous prenez aux autres en les aidant : l''aide ne doit pas leur devenir une charge.',
    T2_9 = 'Persévérer est profitable, se lancer serait malheureux. Vous pouvez être utile à autrui sans vous appauvrir ; ne sacrifiez pas votre intégrité pour plaire.',
    T3_6 = 'Quand trois partent ensemble, l''un d''eux se détache ; quand on marche seul, on trouve un compagnon. Un trio tourne à la jalousie, un duo se suffit : la relation juste se fait à deux.',
    T4_6 = 'Si l''on réduit ses défauts, l''autre se hâte de venir et s''en réjouit. Corriger ce qui éloigne les gens de vous rend les rapprochements possibles ; aucune faute.',
    T5_6 = 'Quelqu''un vous enrichit, et dix paires de tortues ne sauraient s''y opposer. Le sort est favorable et la faveur vient d''en haut ; très grand bonheur.',
    T6_9 = 'Accru sans que personne soit dépouillé, on ne commet pas de faute. La persévérance est heureuse et il est bon d''entreprendre ; on gagne des serviteurs attachés non à une maison particulière, mais au bien commun.'
WHERE num = 41;

-- 42 : traits, du bas vers le haut, 9 6 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'On ne diminue pas indéfiniment : passé un certain point, la tendance s''inverse et l''on recommence à gagner. Yì vient ainsi après Sǔn.',
    Connexion = 'Xùn, le vent, souffle au-dessus de Zhèn, le tonnerre, et chacun renforce l''autre. C''est Sǔn retourné ; ses traits inversés donnent Héng, la constance. Ici le haut se dépouille pour enrichir le bas.',
    Jugement = 'Yì annonce un temps d''accroissement. Il est profitable d''entreprendre, et même de franchir le grand fleuve : les projets d''envergure sont soutenus. Le consultant doit saisir cette période, car elle ne dure pas.',
    CommentDecision = 'Le haut cède de ses ressources pour que le bas prospère, et le peuple s''en réjouit sans réserve. Un tel enrichissement, qui circule au lieu de s''entasser, fait avancer tout le monde. Les deux traits centraux sont justes et se répondent, d''où la confiance. Investissez, partagez, lancez ce que vous préparez pendant que le vent est favorable.',
    Image = 'Le vent et le tonnerre s''amplifient l''un l''autre. Le sage, quand il voit le bien, s''y conforme ; quand il découvre une faute en lui, il s''en défait. Le progrès le plus sûr est celui que l''on fait sur soi.',
    T1_9 = 'Le moment est propice aux grandes réalisations. Avec l''appui reçu d''en haut, une œuvre importante réussit, pourvu qu''on l''accomplisse sans arrière-pensée ; très heureux, aucun blâme.',
    T2_6 = 'Quelqu''un vous enrichit, et rien ne saurait l''en empêcher. Restez constant : comme le roi présentant son offrande au Seigneur d''en haut, vous êtes en accord avec l''ordre des choses, et tout est heureux.',
    T3_6 = 'On tire profit d''événements malheureux. Ce n''est pas une faute si l''on agit avec sincérité, en suivant la voie du milieu, et si l''on en rend compte ouvertement à qui de droit, sceau à la main.',
    T4_6 = 'Celui qui tient le milieu et conseille le prince est écouté. Il peut servir d''intermédiaire même dans une affaire aussi grave qu''un déplacement de capitale ; on lui confie l''important parce qu''il est fiable.',
    T5_9 = 'Un cœur réellement bienveillant n''a pas besoin de demander s''il fait bien : grand bonheur. Sa bonté sera reconnue et lui reviendra.',
    T6_9 = 'Il n''enrichit personne, et l''on finit même par le frapper. Qui ne pense qu''à prendre, sans fermeté ni constance du cœur, s''isole et court au malheur.'
WHERE num = 42;

-- 43 : traits, du bas vers le haut, 9 9 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un accroissement qui ne cesse pas finit par déborder, et il faut alors trancher. Guài succède à Yì.',
    Connexion = 'Duì, le lac, est monté au-dessus de Qián, le ciel : une masse d''eau prête à crever. Cinq traits pleins poussent le dernier trait brisé hors de la figure. Retournée, elle donne Gòu, où le brisé revient par le bas ; ses traits inversés donnent Bō, l''effritement.',
    Jugement = 'Guài demande une décision nette. Il faut exposer l''affaire publiquement, à la cour du roi, avec franchise, en sachant qu''il y a danger, et prévenir d''abord les siens. Recourir à la force n''est pas bon ; agir, en revanche, est profitable.',
    CommentDecision = 'Un seul élément nuisible subsiste, au sommet, face à cinq forces résolues. La tentation est de l''écraser ; la figure conseille plutôt la clarté : dénoncer ouvertement, convaincre, commencer par mettre de l''ordre chez soi. Une victoire obtenue par la violence nourrirait ce qu''on combat. Le consultant doit trancher, mais avec des mots vrais et sans haine.',
    Image = 'Le lac s''est élevé jusqu''au ciel et menace de se répandre. L''homme de bien prévient la rupture en distribuant ses biens vers le bas et ne s''assoit pas sur ses mérites. Ce qui s''accumule doit circuler, ou éclater.',
    T1_9 = 'La force est dans les orteils qui s''élancent. Partir sans être à la hauteur de la tâche, c''est commettre une faute ; évaluez vos moyens avant de vous engager.',
    T2_9 = 'Un cri d''alarme, des armes le soir et la nuit. Qui reste sur ses gardes n''a rien à craindre : la vigilance tient lieu de rempart.',
    T3_9 = 'Afficher sa résolution sur son visage attire le malheur. L''homme de bien, ferme au-dedans, marche seul sous la pluie, se fait éclabousser et passe pour complice ; il s''en irrite, mais ne commet aucune faute.',
    T4_9 = 'Les cuisses écorchées, on marche avec peine. Si l''on acceptait de se laisser guider comme un mouton qu''on mène, les regrets disparaîtraient ; mais ce conseil, on l''entend sans y croire.',
    T5_9 = 'Arracher la mauvaise herbe demande une résolution sans faille. Ce qui est proche de vous et vous gêne doit être écarté ; restez au milieu et vous n''aurez pas de reproche.',
    T6_6 = 'Plus personne pour donner l''alerte. Le dernier élément nuisible, isolé, ne peut plus appeler à l''aide : à la fin, c''est le malheur pour lui.'
WHERE num = 43;

-- 44 : traits, du bas vers le haut, 6 9 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce que l''on a tranché ne disparaît pas : on le retrouve ailleurs, sous une autre forme. D''où Gòu, la rencontre, après Guài.',
    Connexion = 'Sous Qián, le ciel, souffle Xùn, le vent, qui se faufile partout. Un trait brisé vient de rentrer par le bas sous cinq traits pleins. C''est Guài retourné ; ses traits inversés donnent Fù, le retour de la lumière, dont Gòu est le contraire : l''ombre y fait sa première apparition.',
    Jugement = 'Gòu décrit une rencontre qui prend l''avantage. La jeune femme est puissante : il ne faut pas l''épouser. Autrement dit, un élément qui semble faible et s''introduit en douceur peut finir par tout commander ; le consultant ne doit pas s''y lier durablement.',
    CommentDecision = 'Le souple rencontre le ferme, et cette rencontre est inévitable, comme celle du ciel et de la terre. Elle peut être féconde si chacun reste à sa place ; elle devient dangereuse quand l''élément qui s''infiltre cherche à dominer. Accueillez l''inattendu, écoutez-le, mais ne lui cédez pas la direction. Une influence se juge dès son commencement.',
    Image = 'Le vent parcourt toute la terre sous le ciel. De même, le prince fait connaître ses ordres aux quatre coins de l''empire, et l''influence d''en haut atteint chacun. Le consultant veille à ce que ses consignes soient claires et largement diffusées.',
    T1_6 = 'Il faut l''arrêter avec un frein de bronze : persévérer ainsi est heureux. Laisser faire mène au malheur, car même un cochon maigre ne pense qu''à s''échapper et à ravager. Stoppez dès le début ce qui s''insinue.',
    T2_9 = 'Un poisson dans le vivier, sans faute. Gardez sous votre contrôle ce qui pourrait nuire, et ne le servez pas à vos hôtes.',
    T3_9 = 'Les cuisses sans peau, on avance difficilement. On voudrait aller vers la rencontre, mais les circonstances l''empêchent ; en restant conscient du danger, on évite une grave erreur.',
    T4_9 = 'Plus de poisson dans le vivier : le malheur s''annonce. Celui qui se coupe des gens simples perd leur soutien au moment où il en a besoin.',
    T5_9 = 'Un melon couvert de feuilles de saule. Protégez avec tact ce qui vous est confié et cachez vos qualités ; le fruit tombera du ciel au moment voulu.',
    T6_9 = 'Il accueille la rencontre avec ses cornes. Cette raideur hautaine provoque l''humiliation, mais elle protège du pire ; aucun reproche.'
WHERE num = 44;

-- 45 : traits, du bas vers le haut, 6 6 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand les êtres se sont rencontrés, ils se groupent. Cuì, le rassemblement, suit donc Gòu.',
    Connexion = 'Duì, le lac, s''étend au-dessus de Kūn, la terre : les eaux convergent et s''amassent. Retournée, la figure donne Shēng, la poussée vers le haut ; ses traits inversés donnent Dà Chù, la grande réserve. Deux traits pleins, au quatrième et au cinquième rang, servent de point de ralliement aux traits brisés.',
    Jugement = 'Cuì réunit les gens autour d''un centre. Le roi se rend à son temple ; il est bon de rencontrer un homme de valeur, et la persévérance mène au succès. Faire de grandes offrandes est heureux, et l''on peut entreprendre : une communauté rassemblée a la force d''agir.',
    CommentDecision = 'Un groupe ne tient que par ce qui le dépasse : une tradition, un but, une personne reconnue. La figure associe le rassemblement à la piété envers les ancêtres et à la générosité des offrandes, parce qu''un collectif doit savoir ce qui le fonde. Le trait ferme de la cinquième place, droit et au centre, en est le pivot. Pour le consultant, c''est le moment de fédérer, à condition d''en être digne et de ne pas ménager ses efforts.',
    Image = 'Le lac s''est élevé au-dessus de la terre, et plus l''eau monte, plus le débordement menace. Quand les gens s''assemblent, le sage remet ses armes en état pour parer à l''imprévu. Toute foule attire des convoitises et des désordres qu''il faut prévoir.',
    T1_6 = 'La sincérité est là, mais elle ne tient pas jusqu''au bout : tantôt le désordre, tantôt l''union. Appelez à l''aide, et une poignée de main suffira pour que les rires reviennent. Ne vous inquiétez pas, rejoindre est sans faute.',
    T2_6 = 'Se laisser entraîner vers le groupe est heureux et sans faute. Quand le cœur est vrai, une offrande modeste suffit ; pas besoin de grands gestes.',
    T3_6 = 'On voudrait se joindre aux autres et l''on ne rencontre que soupirs. Rien n''est profitable pour l''instant ; allez quand même vers celui qui peut vous accueillir, quitte à en éprouver un peu de gêne.',
    T4_9 = 'Grand bonheur, aucune faute. Vous rassemblez autour de vous pour le compte de celui que vous servez, et non pour votre propre gloire ; c''est ce désintéressement qui rend la chose heureuse.',
    T5_9 = 'On a la position qui permet de réunir, et cela est sans faute. Si certains ne suivent que par intérêt, il faut une vertu constante et durable pour gagner leur confiance ; alors les regrets disparaissent.',
    T6_6 = 'Soupirs, larmes et lamentations. Celui qui reste en dehors du groupe souffre de son isolement ; s''il l''exprime sincèrement, on lui ouvrira la porte, et il n''y a pas de faute.'
WHERE num = 45;

-- 46 : traits, du bas vers le haut, 6 9 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand les forces réunies se tournent vers le haut, elles s''élèvent. Shēng vient à la suite de Cuì.',
    Connexion = 'Sous Kūn, la terre, Xùn, le bois, pousse ses racines et monte. C''est Cuì retourné ; ses traits inversés donnent Wú Wàng, la spontanéité sans calcul. Ici rien ne s''élève d''un bond : on gagne de la hauteur comme une plante.',
    Jugement = 'Shēng annonce une montée favorable et un grand succès. Il faut aller voir la personne qui peut vous appuyer, sans crainte ; un départ vers le sud, vers la lumière, est heureux. Le consultant progresse parce qu''il se rend utile à qui peut l''élever.',
    CommentDecision = 'Le souple monte au moment qui lui convient : il ne force rien, il profite de la saison. Le trait ferme du deuxième rang, juste au centre, s''accorde avec celui du cinquième, ce qui ouvre la voie. Qu''il s''agisse d''une carrière, d''un projet ou d''une santé, l''ascension se fait par un travail humble et régulier, en cherchant l''appui de ceux qui sont plus haut.',
    Image = 'Au milieu de la terre croît le bois. Docile à la nature des choses, le sage accumule de petits efforts jusqu''à atteindre quelque chose de haut et de grand. Un arbre ne grandit pas par secousses, il ajoute chaque année un cerne.',
    T1_6 = 'On monte, accueilli avec confiance : grand bonheur. Ceux d''en haut vous reconnaissent et vous tirent vers eux ; suivez le mouvement.',
    T2_9 = 'Si l''on est sincère, une petite offrande suffit, sans reproche. Un talent qui manque de formes mais ne manque pas de cœur est bien reçu.',
    T3_9 = 'On monte dans une ville vide. Rien ne fait obstacle, tout s''ouvre devant vous ; avancez, mais demandez-vous si cette facilité ne cache rien.',
    T4_6 = 'Le roi fait son offrande au mont Qi. On est admis dans le cercle des proches du pouvoir et l''on rend hommage à ce qui est sacré ; bonheur, aucune faute.',
    T5_6 = 'Persévérer porte bonheur. On monte marche après marche, sans sauter d''étape, et c''est ainsi que l''on arrive en haut.',
    T6_6 = 'Monter dans l''obscurité. Avancer à l''aveugle, par seule ambition, épuise ; il ne reste de bon qu''une constance inlassable dans ce qui est juste.'
WHERE num = 46;

-- 47 : traits, du bas vers le haut, 6 9 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui monte sans cesse finit par s''épuiser et se trouve pris. Kùn, l''épuisement, vient après Shēng.',
    Connexion = 'Duì, le lac, est au-dessus de Kǎn, l''eau, mais l''eau a fui vers le bas et le lac reste à sec. Retournée, la figure donne Jǐng, le puits ; ses traits inversés donnent Bì, l''ornement. Les traits pleins sont enserrés par les brisés : la force est prise au piège.',
    Jugement = 'Kùn est l''accablement, et pourtant il peut mener au succès. L''homme de valeur qui tient bon y trouve son bonheur et ne commet pas de faute. Les paroles, en revanche, ne sont pas crues : ce n''est pas le moment de se justifier.',
    CommentDecision = 'La force est cernée, mais elle n''est pas détruite ; au-dedans le danger, au-dehors la bonne humeur. Qui reste joyeux dans la détresse sans renoncer à ce qu''il est mérite le nom de noble. Dans l''épreuve, les explications tombent à plat, et seuls les actes et la constance finissent par convaincre. Le consultant économise sa parole, garde son cap et attend que l''étau se desserre.',
    Image = 'Un lac sans eau, dont le fond est à nu. Le sage met sa vie en jeu pour rester fidèle à sa volonté ; les circonstances peuvent tout lui retirer sauf cela. C''est au creux de l''épreuve que se révèle ce qu''on tient pour essentiel.',
    T1_6 = 'Assis sous un arbre sans feuilles, on s''enfonce dans une vallée obscure ; pendant trois ans, on ne voit rien. Le découragement vous aveugle : sortez de l''apathie avant qu''elle ne s''installe.',
    T2_9 = 'Accablé au milieu de la nourriture et du vin, tandis qu''arrive un dignitaire aux genouillères écarlates. L''aisance matérielle ne comble pas un vide intérieur ; recueillez-vous plutôt que de partir à l''aventure, qui serait malheureuse.',
    T3_6 = 'On s''appuie sur un rocher et l''on se pique aux ronces. De retour chez soi, on ne trouve pas sa femme : malheur. Se heurter à tout sans discernement conduit à la solitude.',
    T4_9 = 'Il arrive tout doucement, gêné par une voiture dorée. Les richesses et les relations entravent l''aide qu''on voudrait apporter ; c''est humiliant, mais on parvient au but.',
    T5_9 = 'Nez et pieds coupés, on souffre sous l''homme aux genouillères pourpres. Pris entre ceux d''en haut et ceux d''en bas, on ne trouve pas d''aide ; la joie viendra lentement, et le recueillement y aide.',
    T6_6 = 'Pris dans des lianes, on chancelle en se disant qu''au moindre geste on aura des regrets. Reconnaître ce regret et se décider malgré tout apporte le bonheur ; l''entrave est plus mince qu''elle ne paraît.'
WHERE num = 47;

-- 48 : traits, du bas vers le haut, 6 9 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui est épuisé en haut redescend chercher en bas ce qui nourrit. Jǐng, le puits, succède à Kùn.',
    Connexion = 'Kǎn, l''eau, se trouve au-dessus de Xùn, le bois : le seau de bois plonge et remonte l''eau. C''est Kùn retourné ; ses traits inversés donnent Shì Kè, la morsure qui tranche. Le lac à sec de Kùn trouve ici une source inépuisable.',
    Jugement = 'Jǐng rappelle que l''on peut déplacer une ville, mais non son puits. Il ne baisse ni ne monte, et chacun vient y puiser. Mais si la corde est trop courte ou si la cruche se brise avant d''arriver en haut, le malheur est là : une ressource ne vaut que par l''accès qu''on y a.',
    CommentDecision = 'Les structures changent, les besoins profonds restent : boire, être nourri, trouver du sens. Le puits représente ce fonds commun que chaque génération doit entretenir et rendre accessible. La figure avertit contre l''effort qui s''arrête juste avant l''eau. Allez jusqu''au bout de votre recherche, entretenez vos compétences et vos sources, et partagez-les.',
    Image = 'Au-dessus du bois, l''eau : la sève monte dans l''arbre comme l''eau dans le seau. L''homme de bien encourage les gens dans leur travail et les pousse à s''entraider. Une communauté bien organisée est un puits où chacun puise et que chacun entretient.',
    T1_6 = 'On ne boit pas la vase d''un puits, et même les bêtes délaissent un vieux puits. Celui qui a laissé ses ressources s''envaser n''est plus recherché par personne.',
    T2_9 = 'Par le trou du puits on tire sur des petits poissons ; la cruche est fêlée et fuit. Un talent gaspillé à des riens, faute de soin, ne profite à personne.',
    T3_9 = 'Le puits est curé, mais nul n''y boit, et c''est un chagrin. On pourrait y puiser ; si le roi était lucide, tous en profiteraient. Vos capacités attendent d''être reconnues, ne les laissez pas se perdre.',
    T4_6 = 'On maçonne le puits, sans faute. Pendant ce temps on ne peut pas y puiser, mais cette remise en état prépare un meilleur service.',
    T5_9 = 'Dans le puits, une source fraîche et limpide où l''on peut boire. Ce que vous avez de meilleur est disponible ; encore faut-il qu''on vienne le chercher.',
    T6_6 = 'On puise sans couvrir le puits. Une ressource ouverte à tous, fiable et durable, apporte un très grand bonheur.'
WHERE num = 48;

-- 49 : traits, du bas vers le haut, 9 6 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un puits qu''on laisse en l''état s''encrasse : il faut de temps en temps en renouveler l''eau. D''où Gé, la mue, après Jǐng.',
    Connexion = 'Duì, le lac, est au-dessus de Lí, le feu : l''eau éteint le feu ou le feu assèche l''eau, l''un des deux doit céder. Retournée, la figure devient Dǐng, le chaudron ; ses traits inversés donnent Méng, l''inexpérience. Gé défait l''ancien, Dǐng installe le nouveau.',
    Jugement = 'Gé est la transformation radicale. On n''y est cru que le jour venu, quand le changement est devenu nécessaire. Alors le succès est grand, la constance profite et les regrets disparaissent.',
    CommentDecision = 'Deux filles vivent sous le même toit avec des volontés incompatibles, et la situation ne peut plus durer. Un bouleversement est juste s''il répond à un besoin réel et si l''on sait l''expliquer ; fait trop tôt, il n''emporte pas l''adhésion. Le ciel et la terre changent de saison, les dynasties changent de mandat : la mutation est dans l''ordre des choses. Le consultant doit attendre que le terrain soit mûr, agir alors avec clarté, puis consolider.',
    Image = 'Du feu au fond du lac : une opposition qui force le changement. Le sage établit un calendrier et rend claires les saisons. Changer de façon ordonnée, c''est savoir à quel moment on est et le faire savoir.',
    T1_9 = 'Enveloppé dans la peau d''un bœuf jaune. Le moment de changer n''est pas venu ; restez sur la réserve et ne bougez pas.',
    T2_6 = 'Le jour venu, on peut opérer la transformation. Se mettre en route est alors heureux et sans faute ; vous avez l''appui nécessaire.',
    T3_9 = 'Se lancer est malheureux, s''obstiner dangereux. Quand le projet de changement a été discuté trois fois et mûri, on peut s''engager, et l''on sera suivi.',
    T4_9 = 'Les regrets disparaissent, on vous fait confiance. Changer les règles, réformer l''organisation, est heureux maintenant que la conviction est partagée.',
    T5_9 = 'Le grand homme se transforme comme le tigre change de pelage. Avant même de consulter le sort, il a la confiance de tous ; son changement est visible et évident.',
    T6_6 = 'L''homme de bien mue comme la panthère, l''homme de peu change de visage. Une fois le grand changement fait, mieux vaut ne pas aller plus loin : rester en place est heureux, repartir serait malheureux.'
WHERE num = 49;

-- 50 : traits, du bas vers le haut, 6 9 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne transforme mieux les choses que la cuisson, qui rend le cru mangeable. Après Gé, qui change, Dǐng, le chaudron, donne sa forme au nouveau.',
    Connexion = 'Lí, le feu, brûle au-dessus de Xùn, le bois : le combustible nourrit la flamme sous le vase. La figure dessine elle-même un chaudron, avec ses pieds, sa panse, ses anses et ses anneaux. Retournée, elle donne Gé ; ses traits inversés donnent Zhūn, la difficulté des débuts.',
    Jugement = 'Dǐng promet un très grand bonheur et la réussite. Le chaudron sert aux offrandes et aux banquets : il nourrit à la fois les hommes et le sacré. Le consultant se trouve dans une situation où ce qu''il prépare peut profiter à beaucoup.',
    CommentDecision = 'Le vase rituel transforme les matières brutes en nourriture, et cette nourriture va aux sages et aux dignes. Le bois qui pénètre et le feu qui éclaire s''unissent pour cuire ; le trait souple au cinquième rang, soutenu par le ferme, écoute et voit clair. L''essentiel est de mettre ses talents au service d''une fin plus haute, et de nourrir ceux qui le méritent.',
    Image = 'Le feu au-dessus du bois, sous le vase. Le sage consolide son destin en occupant avec rectitude la place qui lui revient. Comme un chaudron solide et bien posé, une vie ordonnée tient ce qu''elle contient.',
    T1_6 = 'Le chaudron a les pieds en l''air : c''est l''occasion de vider ce qui croupit au fond. On prend une concubine pour avoir un fils ; partir d''une position humble n''est pas une faute si le but est bon.',
    T2_9 = 'Le chaudron est plein. Mes compagnons m''envient mais ne peuvent m''atteindre : bonheur. Occupez-vous de ce que vous avez à faire et la jalousie glissera sur vous.',
    T3_9 = 'Les anses du chaudron sont déformées et l''on ne peut le soulever. La graisse de faisan reste dans le vase sans être mangée ; mais la pluie vient, les regrets s''épuisent et la fin est heureuse. Vos qualités finiront par être employées.',
    T4_9 = 'Un pied du chaudron cède : le repas destiné au prince se répand et le souille, c''est le malheur. Accepter une charge trop lourde pour soi, ou la confier à des incapables, mène à la catastrophe.',
    T5_6 = 'Le chaudron a des anses jaunes et des anneaux d''or. Restez modeste et accessible, et persévérez ; vous attirez des collaborateurs solides.',
    T6_9 = 'Le chaudron porte des anneaux de jade. Force et douceur sont unies ; très grand bonheur, tout est profitable.'
WHERE num = 50;

-- 51 : traits, du bas vers le haut, 9 6 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Le vase du culte passe à l''héritier, et l''héritier, l''aîné des fils, a pour trigramme le tonnerre. Zhèn suit donc Dǐng.',
    Connexion = 'Zhèn redoublé : le tonnerre roule sur le tonnerre, un trait plein surgit sous deux brisés, deux fois de suite. Retournée, la figure devient Gèn, l''arrêt de la montagne ; ses traits inversés donnent Xùn, le vent doux et pénétrant. Le choc et l''immobilité, la secousse et la pénétration se répondent.',
    Jugement = 'Zhèn est le choc qui réveille, et il mène au succès. La foudre fait trembler à cent lieues, on s''effraie, puis on rit. Celui qui tient la cuiller et la coupe du sacrifice ne les laisse pas tomber : la frayeur ne lui fait pas perdre son sang-froid.',
    CommentDecision = 'Une secousse inattendue désorganise d''abord tout, puis remet de l''ordre : la peur salutaire rend prudent, et la prudence mène à la joie. Celui qui reste maître de lui au milieu du fracas est apte à garder ce qui est sacré et à conduire les autres. Le consultant vivra un événement qui le bouscule ; il y gagnera s''il en fait un examen de conscience plutôt qu''une panique.',
    Image = 'Le tonnerre gronde encore et encore. Dans la crainte, le sage met de l''ordre dans sa vie et s''examine lui-même. Un choc répété oblige à revoir ce que l''on avait laissé aller.',
    T1_9 = 'Le choc arrive et l''on sursaute, puis viennent les rires et les paroles joyeuses : bonheur. Qui a eu peur le premier se reprend le premier.',
    T2_6 = 'Le choc apporte le danger : vous perdez vos biens et fuyez jusqu''au sommet de neuf collines. Ne courez pas après ce qui est perdu ; dans sept jours, vous le retrouverez.',
    T3_6 = 'Le choc laisse désemparé. Si la secousse pousse à agir, à se déplacer, on échappe au malheur ; la peur est un élan à utiliser.',
    T4_9 = 'Le choc s''enlise dans la boue. L''énergie qui devait éveiller s''embourbe, faute de résistance ferme autour d''elle, et rien n''avance.',
    T5_6 = 'Le choc va et vient, c''est dangereux. Vous ne perdez pourtant rien d''essentiel si vous restez au centre ; il y a du travail à faire, faites-le.',
    T6_6 = 'Le choc désoriente et le regard s''affole ; partir serait malheureux. Si la foudre n''est pas encore tombée sur vous mais sur votre voisin, prenez vos précautions maintenant ; on en jasera, mais vous n''aurez pas de faute.'
WHERE num = 51;

-- 52 : traits, du bas vers le haut, 6 6 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne peut secouer sans fin ; après l''ébranlement vient l''arrêt. Gèn, l''immobilité, succède à Zhèn.',
    Connexion = 'Gèn redoublé : montagne sur montagne, un trait plein posé au sommet de deux brisés, deux fois. C''est Zhèn retourné ; ses traits inversés donnent Duì, le lac joyeux. Le mouvement de Zhèn part d''en bas, l''arrêt de Gèn se fait en haut.',
    Jugement = 'Gèn apprend à s''immobiliser. On tient le dos tranquille au point de ne plus sentir son corps ; on traverse la cour sans voir personne. Il n''y a pas de faute : le calme intérieur protège des agitations.',
    CommentDecision = 'S''arrêter quand il est temps de s''arrêter, avancer quand il est temps d''avancer : agir et se tenir en repos sans manquer le moment, voilà la clarté. Le dos est la partie du corps qui ne voit ni ne désire ; le tenir immobile, c''est calmer l''ego. Le consultant a besoin de repos et de recul, et le silence ou une pause voulue lui rendront la maîtrise.',
    Image = 'Deux montagnes côte à côte, immobiles. Le sage ne laisse pas ses pensées sortir de la situation qui est la sienne. Se concentrer sur ce qui est à sa portée, c''est refuser l''agitation stérile.',
    T1_6 = 'Immobiliser ses orteils. Avant même de faire un pas, on s''arrête ; aucune faute, et une constance prolongée profite.',
    T2_6 = 'Immobiliser ses mollets. On ne peut retenir celui que l''on suit, et le cœur n''est pas content. Quand on est entraîné par plus fort que soi, l''arrêt ne dépend pas de soi ; acceptez-le sans amertume.',
    T3_9 = 'Immobiliser ses reins jusqu''à se raidir l''échine : danger, le cœur étouffe. Le calme imposé par la force n''est que crispation ; détendez-vous plutôt que de vous bloquer.',
    T4_6 = 'Immobiliser son tronc. Apaiser le cœur et la poitrine est sans faute, même si l''on n''a pas encore dépassé l''attachement à soi.',
    T5_6 = 'Immobiliser ses mâchoires. Les paroles sont mesurées et bien ordonnées, et les regrets disparaissent. Parlez peu, mais juste.',
    T6_9 = 'Un arrêt généreux et sincère. Celui qui a trouvé la paix en lui-même rayonne de calme : bonheur.'
WHERE num = 52;

-- 53 : traits, du bas vers le haut, 6 6 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'L''immobilité n''est pas un état définitif : vient un moment où l''on repart, mais prudemment. D''où Jiàn, l''avance progressive, après Gèn.',
    Connexion = 'Xùn, l''arbre, pousse sur Gèn, la montagne : il grandit lentement, solidement enraciné. Retournée comme inversée trait par trait, la figure donne Guī Mèi : les deux sont l''envers l''une de l''autre de toutes les manières. Ici l''union est préparée selon les règles, là elle est précipitée.',
    Jugement = 'Jiàn est l''avance graduelle. La jeune fille se marie en suivant les étapes voulues : bonheur, et il est bon de persévérer. Le consultant réussira en respectant l''ordre des choses, sans brûler les étapes.',
    CommentDecision = 'Chaque trait, du deuxième au cinquième, est à la place qui convient à sa nature : c''est une progression régulière. Un mariage conclu selon les formes, une carrière construite degré par degré, une confiance gagnée avec le temps, voilà ce que décrit la figure. Le calme de la montagne à l''intérieur, la souplesse du vent à l''extérieur : on avance sans s''épuiser. Qui veut aller vite ici perd plus qu''il ne gagne.',
    Image = 'Un arbre sur la montagne grandit lentement et devient visible de loin. Le sage demeure dans la dignité et la vertu, et améliore peu à peu les mœurs autour de lui. L''influence durable est celle qui se bâtit sans hâte.',
    T1_6 = 'L''oie sauvage s''approche peu à peu de la rive. Le jeune homme est exposé et on le critique ; il n''y a pourtant pas de faute, car les premiers pas sont toujours hésitants.',
    T2_6 = 'L''oie s''approche du rocher. On mange et boit dans la paix et la bonne entente : bonheur. Une première sécurité est acquise, partagez-la.',
    T3_9 = 'L''oie s''approche du plateau aride. Le mari part et ne revient pas, la femme porte un enfant qu''elle ne met pas au monde : malheur. Ne sortez pas de votre voie par impatience ; il est juste, en revanche, de se défendre contre les pillards.',
    T4_6 = 'L''oie s''approche de l''arbre, où elle trouvera peut-être une branche plate pour se poser. Une situation inconfortable peut être tenue si l''on sait s''adapter ; aucune faute.',
    T5_9 = 'L''oie s''approche de la hauteur. Trois ans durant, la femme reste sans enfant ; au bout du compte, nul obstacle ne tient devant ce lien, et c''est le bonheur. Les malentendus se dissipent quand on reste fidèle à l''essentiel.',
    T6_9 = 'L''oie s''approche des hauteurs du ciel, et ses plumes servent à orner la danse sacrée. Celui qui a achevé son parcours devient un modèle ; bonheur.'
WHERE num = 53;

-- 54 : traits, du bas vers le haut, 9 9 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui avance finit par arriver quelque part et trouver sa place. Guī Mèi, la jeune épousée, vient après Jiàn.',
    Connexion = 'Zhèn, le tonnerre, éclate au-dessus de Duì, le lac : l''aîné s''agite et la cadette le suit joyeusement. Jiàn en est à la fois la figure retournée et la figure aux traits inversés. Ici l''union se fait par inclination et dans une position subordonnée.',
    Jugement = 'Guī Mèi montre la jeune fille qui entre dans une maison en second rang. Entreprendre apporte le malheur et rien n''est profitable. Le consultant n''est pas en position de décider : qu''il accepte sa place sans chercher à la forcer.',
    CommentDecision = 'L''union de l''homme et de la femme est la grande loi du ciel et de la terre, mais ici elle commence par l''élan du désir plutôt que par l''ordre. Les traits du milieu ne sont pas à leur juste place et le souple monte sur le ferme. Une relation ou un engagement fondé sur l''attirance seule, ou sur un rang subalterne, exige tact et retenue. Ne réclamez pas plus que votre position ne permet, et soignez l''essentiel, qui est la durée du lien.',
    Image = 'Le tonnerre au-dessus du lac en agite la surface. Le sage, pensant à la fin, reconnaît ce qui ne dure pas. Mesurer chaque engagement à l''aune de sa durée évite les déceptions.',
    T1_9 = 'La jeune fille entre comme seconde épouse ; le boiteux arrive quand même à marcher. Une position modeste n''empêche pas d''être utile, et se mettre en route est heureux.',
    T2_9 = 'Le borgne arrive quand même à voir. La constance de celui qui reste fidèle dans la solitude est profitable ; gardez votre loyauté même si l''autre vous déçoit.',
    T3_6 = 'La jeune fille attend, comme une servante, et finit par entrer comme concubine. Vouloir trop vite, c''est se contenter de moins ; une position mal choisie abaisse.',
    T4_9 = 'La jeune fille fait attendre ; le mariage tardif vient à son heure. Refuser de se brader est juste : ce qui est différé n''est pas perdu.',
    T5_6 = 'Le souverain donne sa fille en mariage, et la robe de la princesse est moins belle que celle de la suivante. La lune est presque pleine : bonheur. La vraie distinction est celle qui ne cherche pas à briller.',
    T6_6 = 'La femme tient un panier vide, l''homme sacrifie un mouton et le sang ne coule pas. Un engagement de pure forme, sans contenu ni sincérité, ne mène à rien.'
WHERE num = 54;

-- 55 : traits, du bas vers le haut, 9 6 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on a trouvé sa place, on peut s''y épanouir et grandir. Fēng, la plénitude, suit Guī Mèi.',
    Connexion = 'Zhèn, le tonnerre, gronde au-dessus de Lí, l''éclair : mouvement et clarté à la fois, le sommet d''un orage. Retournée, la figure donne Lǚ, le voyageur ; ses traits inversés donnent Huàn, la dispersion. La plénitude de Fēng annonce déjà le départ de Lǚ.',
    Jugement = 'Fēng est l''abondance à son comble. Le roi y parvient ; il ne faut pas s''inquiéter, mais être comme le soleil de midi, qui éclaire tout. Le consultant est à son apogée : qu''il en profite pour agir largement, sans se demander comment garder ce qui ne peut se garder.',
    CommentDecision = 'Le soleil à son zénith commence à décliner, la lune pleine commence à décroître : tout ce qui culmine va vers son déclin. La figure ne conseille pas la tristesse, mais la lucidité, car la plénitude doit servir pendant qu''elle est là. La clarté jointe au mouvement permet de décider vite et bien. Le consultant met à profit son heure de rayonnement pour accomplir ce qui compte.',
    Image = 'Le tonnerre et l''éclair surviennent ensemble. Le sage tranche les litiges et fait exécuter les sentences : la clarté voit les faits, le mouvement applique la décision. Une période d''abondance est celle où il faut régler les affaires en suspens.',
    T1_9 = 'On rencontre un partenaire de même nature. Être ensemble, même dix jours, n''est pas une faute ; allez de l''avant, vous serez apprécié.',
    T2_6 = 'Un voile si épais tombe que les étoiles paraissent à midi. Si l''on s''avance, on rencontre la méfiance ; gagnez l''autre par votre sincérité plutôt que par des démarches, et le bonheur viendra.',
    T3_9 = 'La broussaille est si dense qu''on aperçoit les petites étoiles à midi, et l''on se brise le bras droit. Empêché d''agir par des circonstances qui vous dépassent, vous n''avez pas de faute.',
    T4_9 = 'Le rideau est épais, on voit les étoiles à midi ; on rencontre son maître, qui est du même bord. L''obscurité se lève grâce à une alliance entre gens de même esprit : bonheur.',
    T5_6 = 'Des talents viennent vers lui, et il en retire bénédiction et renommée. Bonheur : celui qui sait s''entourer de gens capables brille grâce à eux.',
    T6_6 = 'Sa maison regorge, mais il a muré les siens ; il regarde par la porte et ne voit personne, trois ans durant. Malheur : l''opulence orgueilleuse mène à l''isolement.'
WHERE num = 55;

-- 56 : traits, du bas vers le haut, 6 6 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Qui a perdu la plénitude perd aussi sa demeure et doit partir. Lǚ, le voyageur, vient après Fēng.',
    Connexion = 'Lí, le feu, court sur Gèn, la montagne : la flamme ne s''arrête pas, elle passe. Retournée, la figure donne Fēng ; ses traits inversés donnent Jié, la mesure. La montagne reste, le feu voyage : l''étranger ne fait que passer.',
    Jugement = 'Lǚ accorde un petit succès, à la mesure de l''étranger. Le voyageur qui reste droit trouve le bonheur. Le consultant est hors de son terrain habituel, sans appuis ; la discrétion et la correction sont ses meilleures protections.',
    CommentDecision = 'Le souple occupe le centre du trigramme extérieur et se soumet au ferme : l''étranger s''accommode des usages du lieu. Au-dedans le calme, au-dehors la clarté ; on observe sans s''imposer. En voyage, lors d''un séjour à l''étranger ou dans un nouveau poste où l''on n''a pas encore de racines, il faut être affable, réservé, et ne rien prendre pour acquis. Cette sagesse du passage a une grande portée.',
    Image = 'Un feu sur la montagne brûle puis s''éloigne. Le sage applique les peines avec clarté et prudence, et ne fait pas traîner les procès. Comme le feu qui ne s''attarde pas, la justice doit passer vite et sans s''appesantir.',
    T1_6 = 'Le voyageur s''occupe de vétilles et s''attire le malheur. Se rabaisser par des mesquineries, en terrain inconnu, ôte tout respect.',
    T2_6 = 'Le voyageur trouve une auberge, garde son argent et gagne la fidélité d''un jeune serviteur. Une conduite mesurée assure un abri, des moyens et une aide sûre.',
    T3_9 = 'L''auberge du voyageur brûle, il perd la fidélité de son serviteur : danger. L''arrogance et la brusquerie envers ceux dont on dépend font tout perdre.',
    T4_9 = 'Le voyageur trouve un refuge, avec des biens et une hache, mais son cœur n''est pas content. Vous êtes en sécurité relative, sans être chez vous ; restez sur vos gardes.',
    T5_6 = 'On tire sur un faisan, qui tombe dès la première flèche ; à la fin viennent l''éloge et une charge. Un geste adroit, au bon moment, ouvre les portes même à l''étranger.',
    T6_9 = 'Le nid de l''oiseau brûle. Le voyageur rit d''abord, puis pleure et se lamente ; par négligence il perd sa vache. Malheur : la désinvolture fait perdre à l''étranger son dernier appui.'
WHERE num = 56;

-- 57 : traits, du bas vers le haut, 6 9 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le voyageur sans demeure n''a d''autre ressource que de se glisser partout avec souplesse. Xùn, le vent qui pénètre, succède à Lǚ.',
    Connexion = 'Xùn redoublé : vent sur vent, un trait brisé sous deux pleins, deux fois. Retournée, la figure devient Duì, le lac ; ses traits inversés donnent Zhèn, le tonnerre. Ce que Zhèn obtient par secousse, Xùn l''obtient par infiltration patiente.',
    Jugement = 'Xùn réussit par de petites choses. Il est profitable d''avoir un but et de chercher l''appui d''une personne de valeur. Le consultant avancera par l''influence douce et continue plutôt que par l''éclat.',
    CommentDecision = 'Le vent redoublé représente l''ordre qui se répète jusqu''à être compris et suivi. Les traits fermes occupent le centre et les traits souples s''y soumettent : la souplesse est au service d''une direction claire. Une influence discrète mais soutenue pénètre plus loin qu''un coup de force. Encore faut-il savoir où l''on va, sinon la souplesse devient indécision.',
    Image = 'Un vent suit l''autre et pénètre partout. Le sage répète ses instructions et mène ses affaires avec suite. Une consigne comprise en profondeur vaut mieux que dix ordres bruyants.',
    T1_6 = 'On avance et l''on recule, sans se fixer. La décision ferme d''un soldat est ici ce qui profite : tranchez une bonne fois.',
    T2_9 = 'Pénétrer sous le lit. On fait appel à de nombreux devins et chamanes pour débusquer ce qui se cache : bonheur, aucune faute. Cherchez les influences occultes qui pèsent sur la situation et nommez-les.',
    T3_9 = 'Pénétrer encore et encore : humiliation. Ressasser sans décider use la volonté, et trop réfléchir empêche d''agir.',
    T4_6 = 'Les regrets s''effacent ; la battue rapporte du gibier des trois espèces. Une action menée à la fois avec humilité et avec énergie porte des fruits nombreux.',
    T5_9 = 'La constance est heureuse, les regrets s''effacent, tout est profitable. Sans bon commencement, on obtient une bonne fin : trois jours avant le changement, trois jours après, on vérifie ; bonheur.',
    T6_9 = 'Pénétrer sous le lit, et perdre ses biens et sa hache. S''insinuer trop loin dans les affaires cachées fait perdre ses moyens de trancher ; s''obstiner mène au malheur.'
WHERE num = 57;

-- 58 : traits, du bas vers le haut, 9 9 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui a pénétré au cœur des choses y trouve le contentement. Duì, la joie, succède à Xùn.',
    Connexion = 'Duì redoublé : lac sur lac, un trait brisé posé sur deux pleins, deux fois. C''est Xùn retourné ; ses traits inversés donnent Gèn, l''arrêt. La joie de Duì est ferme au-dedans et souple au-dehors.',
    Jugement = 'Duì est la joie partagée, qui réussit. La constance est favorable : une gaieté fondée sur la droiture tient, une gaieté de façade s''évente. Le consultant gagne les cœurs par une bonne humeur sincère.',
    CommentDecision = 'Les traits fermes au centre, les souples à l''extérieur : une amabilité qui repose sur un fond solide. Quand on précède les gens dans l''effort avec joie, ils oublient leur fatigue ; quand on les conduit au danger dans la joie, ils oublient la peur de la mort. La joie véritable entraîne, la flatterie corrompt. Le consultant doit se réjouir franchement, mais en restant droit.',
    Image = 'Deux lacs qui se touchent s''alimentent l''un l''autre. Le sage se réunit avec ses amis pour discuter et mettre en pratique ce qu''ils apprennent. L''échange vivant empêche la connaissance de tarir.',
    T1_9 = 'Une joie paisible, qui se suffit : bonheur. Le contentement qui ne demande rien à l''extérieur n''expose à aucune dépendance.',
    T2_9 = 'Une joie sincère : bonheur, les regrets s''effacent. En restant vrai, vous n''êtes pas entraîné par les plaisirs douteux qui vous entourent.',
    T3_6 = 'Une joie qui vient d''ailleurs : malheur. Courir après les distractions parce que le vide intérieur fait peur ne rassasie jamais.',
    T4_9 = 'On pèse les joies, et l''on n''est pas en paix. Choisir entre plaisirs élevés et plaisirs faciles met mal à l''aise ; une fois le mauvais écarté, on connaît une vraie joie.',
    T5_9 = 'Se fier à ce qui dégrade est dangereux. Même une position élevée ne protège pas des influences corruptrices ; méfiez-vous des flatteurs.',
    T6_6 = 'Une joie qui séduit et entraîne. Celui qui se laisse mener par l''attrait du moment ne décide plus de sa route ; à chacun de voir où cela le conduit.'
WHERE num = 58;

-- 59 : traits, du bas vers le haut, 6 9 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'La joie épanouie se répand et se disperse. Huàn, la dissolution, vient après Duì.',
    Connexion = 'Xùn, le vent, souffle au-dessus de Kǎn, l''eau : il ride la surface et disperse la glace. Retournée, la figure donne Jié, la mesure ; ses traits inversés donnent Fēng. Huàn dissout ce qui était figé, Jié pose les limites.',
    Jugement = 'Huàn dissipe ce qui sépare. Le souverain va honorer ses ancêtres au temple ; traverser le grand fleuve est profitable, tenir bon aussi. Le consultant dispose d''un moment où les raideurs se dissolvent ; il faut en profiter pour rassembler autour d''une vision commune.',
    CommentDecision = 'Ce qui divise les gens, ce sont les égoïsmes figés comme de la glace ; le vent doux et l''eau qui coule les font fondre. Le rite, la musique, le sentiment religieux ou une grande cause partagée rassemblent ceux que leurs intérêts opposaient. Le trait ferme au cinquième rang tient le centre : il y a une autorité pour unir. C''est l''heure de dissiper malentendus et rancunes, et de relancer un projet commun.',
    Image = 'Le vent passe sur l''eau et la fait bouger. Les anciens rois sacrifiaient au Seigneur d''en haut et élevaient des temples. Seul ce qui dépasse chacun peut réunir ce que l''intérêt particulier disperse.',
    T1_6 = 'On porte secours avec la force d''un cheval : bonheur. Intervenir tôt, avant que la division ne s''installe, est facile et efficace.',
    T2_9 = 'Au moment de la dispersion, on court vers ce qui peut servir d''appui. Retrouver une base solide, une personne ou un principe, fait disparaître les regrets.',
    T3_6 = 'Dissoudre son propre moi : aucun regret. Quand on se met au service d''une tâche plus grande, l''égoïsme se défait.',
    T4_6 = 'Dissoudre le lien avec sa faction : très grand bonheur. Quitter son clan pour le bien de tous permet de rassembler davantage, ce que l''on n''imagine pas d''ordinaire.',
    T5_9 = 'Comme la sueur se répand, un grand appel se diffuse. Le roi distribue ses réserves et demeure sans faute : une parole forte dissipe le désordre.',
    T6_9 = 'Dissoudre le sang, s''éloigner, sortir : sans faute. Écarter le danger de soi et des siens, en se mettant à distance à temps, est sage.'
WHERE num = 59;

-- 60 : traits, du bas vers le haut, 9 9 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'On ne peut pas se disperser sans fin ; il faut des limites. Jié, la mesure, succède à Huàn.',
    Connexion = 'Kǎn, l''eau, est au-dessus de Duì, le lac : le lac reçoit l''eau, mais il a des rives, et ce qui dépasse déborde. C''est Huàn retourné ; ses traits inversés donnent Lǚ, le voyageur. Le bambou, avec ses nœuds réguliers, en est l''emblème.',
    Jugement = 'Jié est la mesure, et la mesure réussit. Mais une limitation amère, trop dure à supporter, ne doit pas être maintenue. Le consultant doit fixer des bornes à ses dépenses, à ses engagements, à ses paroles, sans tomber dans l''austérité.',
    CommentDecision = 'Le ferme et le souple sont répartis à parts égales, et le ferme tient le centre : des règles justes structurent sans étouffer. Le ciel et la terre ont leurs saisons, et c''est ce rythme qui rend la vie possible ; l''État qui règle ses dépenses épargne le peuple. Une discipline imposée au-delà du supportable se brise, ou brise ceux qui la subissent. Le consultant fixe des limites qu''il peut tenir, et d''abord à lui-même.',
    Image = 'Au-dessus du lac, l''eau, dont le lac ne peut recevoir qu''une quantité donnée. Le sage établit des nombres et des mesures, et examine ce qu''est une conduite vertueuse. Connaître sa capacité, c''est savoir ce qu''on peut accueillir.',
    T1_9 = 'Rester en deçà du seuil de sa cour est sans faute. Le moment n''est pas venu, et savoir se retenir, y compris dans ses paroles, protège.',
    T2_9 = 'Ne pas franchir la porte du jardin : malheur. Quand l''occasion se présente, la retenue devient faute ; sortez et agissez.',
    T3_6 = 'Qui ne connaît aucune mesure aura à s''en plaindre. Les excès se paient ; mais reconnaître qu''on en est responsable évite d''ajouter une faute à l''autre.',
    T4_6 = 'Une mesure acceptée de bon cœur : succès. Les limites qu''on ne subit pas mais qu''on adopte naturellement économisent les forces.',
    T5_9 = 'Une mesure douce porte bonheur, et aller de l''avant vaut l''estime. Qui se plie le premier à la règle qu''il fixe entraîne les autres sans contrainte.',
    T6_6 = 'Une mesure amère : persévérer est malheureux, mais le regret disparaît. Une rigueur excessive peut parfois sauver l''essentiel, à condition de ne pas la prolonger.'
WHERE num = 60;

-- 61 : traits, du bas vers le haut, 9 9 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une mesure n''est tenue que si l''on y croit de l''intérieur. Zhōng Fú, la confiance du cœur, suit Jié.',
    Connexion = 'Xùn, le vent, souffle au-dessus de Duì, le lac, et l''eau s''émeut jusqu''au fond. La figure reste la même quand on la retourne ; ses traits inversés donnent Xiǎo Guò. Deux traits brisés au centre, un cœur vide, sont entourés de traits pleins : la sincérité sans préjugé.',
    Jugement = 'Zhōng Fú est une sincérité capable d''atteindre jusqu''aux porcs et aux poissons, c''est-à-dire ceux que rien ne semble toucher : bonheur. Passer la grande eau réussit, la constance aussi. Le consultant gagnera ce qu''il entreprend s''il est vraiment convaincu et sans calcul.',
    CommentDecision = 'Le centre de la figure est vide, libre de préjugés, et les traits pleins du milieu de chaque trigramme montrent une fermeté intérieure. La douceur au-dessus, la joie au-dessous : ceux d''en haut et ceux d''en bas se répondent. Pour influencer quelqu''un de fermé, il faut d''abord le comprendre tel qu''il est, puis lui parler sans arrière-pensée. Cette confiance permet les entreprises difficiles, comme la traversée du grand fleuve sur une barque vide.',
    Image = 'Sur le lac souffle le vent, qui en remue les eaux. Le sage examine les affaires pénales et retarde les exécutions. Comprendre avant de condamner est l''application la plus exigeante de la sincérité.',
    T1_9 = 'Être prêt, tranquille en soi-même, porte bonheur. S''appuyer en secret sur autre chose trouble la paix ; restez fidèle à votre propre fond.',
    T2_9 = 'La grue chante à l''ombre et son petit lui répond. J''ai une bonne coupe, je la partagerai avec toi. Une parole sincère, même dite à voix basse, trouve un écho chez ceux qui sont accordés à vous.',
    T3_6 = 'On trouve un partenaire : tantôt on bat le tambour, tantôt on s''arrête, tantôt on sanglote, tantôt on chante. Qui fait dépendre sa joie d''un autre vit au rythme de ses humeurs.',
    T4_6 = 'La lune est presque pleine ; le cheval d''attelage s''écarte de son compagnon. Renoncer à une alliance partisane pour rester tourné vers ce qui est plus haut est sans faute.',
    T5_9 = 'Il possède une sincérité qui relie tout. Aucun reproche : celui qui guide par la vérité du cœur tient ensemble ceux qui le suivent.',
    T6_9 = 'Le coq chante et sa voix prétend atteindre le ciel. Des paroles qui s''élèvent plus haut que les actes ne les soutiennent ; persister est malheureux.'
WHERE num = 61;

-- 62 : traits, du bas vers le haut, 6 6 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui a gagné la confiance des autres est porté à agir, et il en fait parfois un peu trop. Xiǎo Guò, le petit excès, suit Zhōng Fú.',
    Connexion = 'Zhèn, le tonnerre, gronde au-dessus de Gèn, la montagne, et le bruit se perd sur les hauteurs. Retournée, la figure est identique ; ses traits inversés donnent Zhōng Fú. Quatre traits brisés enveloppent deux pleins : le petit l''emporte, comme un oiseau dont les ailes dominent le corps.',
    Jugement = 'Xiǎo Guò réussit dans les petites choses, non dans les grandes ; la persévérance est profitable. L''oiseau qui vole laisse un message : il ne faut pas monter, mais rester en bas, et là est le bonheur. Le consultant agit avec modestie et ne vise pas trop haut.',
    CommentDecision = 'Le souple tient les places centrales et le ferme est refoulé : on n''a pas les moyens d''une grande action. Dans ces conditions, dépasser un peu la mesure ordinaire dans le sens de la modestie, de la politesse, de l''économie, c''est précisément ce qui convient. L''oiseau qui vole trop haut s''épuise ; près du sol il trouve son nid. Le consultant soigne les détails et laisse de côté les ambitions.',
    Image = 'Le tonnerre sur la montagne, un bruit qui reste mesuré. Dans sa conduite, le sage force un peu la déférence ; dans le deuil, un peu la tristesse ; dans la dépense, un peu l''épargne. L''excès permis est celui de l''humilité.',
    T1_6 = 'L''oiseau s''envole et s''attire le malheur. Prendre son essor avant d''en avoir la force est une imprudence.',
    T2_6 = 'On passe devant l''aïeul pour rencontrer l''aïeule ; on n''atteint pas le prince et l''on rencontre son ministre. Aucune faute : se contenter d''un intermédiaire, par discrétion, est juste en ce temps.',
    T3_9 = 'Si l''on ne prend pas de précautions extrêmes, quelqu''un peut venir par-derrière et vous frapper : malheur. La confiance en sa propre droiture ne dispense pas d''être prudent.',
    T4_9 = 'Pas de faute : on le rencontre sans le dépasser. Aller de l''avant est dangereux et il faut se garder ; n''agissez pas, restez constant.',
    T5_6 = 'Des nuages épais, mais pas de pluie venant de l''ouest. Le prince tire et atteint celui qui est dans la grotte : pour agir, on va chercher les aides cachées plutôt que d''attendre que tout vienne.',
    T6_6 = 'On le dépasse sans le rencontrer ; l''oiseau s''envole et s''éloigne. Malheur : l''outrance vous coupe de tout et attire les revers.'
WHERE num = 62;

-- 63 : traits, du bas vers le haut, 9 6 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui dépasse les autres mène ses affaires à terme. Jì Jì, l''achèvement, suit Xiǎo Guò.',
    Connexion = 'Kǎn, l''eau, au-dessus de Lí, le feu : l''eau fait bouillir et le feu chauffe, chacun sert l''autre. Les traits pleins tiennent tous les rangs impairs et les brisés tous les rangs pairs, ce qui est l''ordre parfait. Retournée comme inversée, la figure devient Wèi Jì : ce qui est fini contient déjà ce qui reste à faire.',
    Jugement = 'Jì Jì est l''ouvrage achevé. Le succès touche les petites choses et la persévérance profite. Au début tout va bien, à la fin le désordre menace : le consultant doit veiller sur ce qu''il a obtenu plutôt que de se reposer.',
    CommentDecision = 'Tout est en ordre, et c''est justement l''équilibre le plus fragile : une seule pièce qui bouge et l''ensemble se défait. Celui qui s''arrête, croyant avoir atteint le terme, voit la voie s''épuiser. La figure enseigne la vigilance au sommet, l''entretien de ce qui fonctionne, l''attention aux petits signes de déclin. Le consultant consolide, entretient, anticipe.',
    Image = 'L''eau au-dessus du feu, en équilibre tendu : un peu trop de l''une et le feu s''éteint, un peu trop de l''autre et l''eau déborde. Le sage pense au malheur avant qu''il ne vienne et s''en prémunit. La sécurité d''une réussite tient à la prévoyance.',
    T1_9 = 'On freine ses roues, on se mouille la queue : aucune faute. Au moment où tout pousse à foncer, savoir retenir son élan évite l''accident.',
    T2_6 = 'Le rideau de la voiture de la dame est perdu. Ne courez pas après ; au septième jour, il vous sera rendu. Ce qui vous revient de droit reviendra sans que vous ayez à vous abaisser.',
    T3_9 = 'Le Haut Ancêtre attaque le pays des démons et le soumet en trois ans. Une grande entreprise épuise ; n''y employez pas de gens médiocres.',
    T4_6 = 'Les plus beaux habits finissent en chiffons. Soyez sur vos gardes toute la journée : l''usure attaque ce qui semblait acquis.',
    T5_9 = 'Le voisin de l''est qui sacrifie un bœuf reçoit moins de bénédictions que le voisin de l''ouest et sa maigre offrande. Ce n''est pas la grandeur du geste qui compte, mais l''intention et le moment.',
    T6_6 = 'On se mouille la tête : danger. Presque arrivé, se retourner vers la rive quittée et s''attarder dans le courant vous perd ; avancez.'
WHERE num = 63;

-- 64 : traits, du bas vers le haut, 6 9 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Les choses ne s''épuisent jamais tout à fait, et l''achèvement contient sa propre relance. La suite se ferme donc sur Wèi Jì, l''inachevé, qui rouvre le cycle.',
    Connexion = 'Lí, le feu, monte au-dessus de Kǎn, l''eau, qui descend : chacun s''en va de son côté. Aucun trait n''occupe le rang qui conviendrait à sa nature, mais tous se répondent deux à deux. Retournée ou inversée trait par trait, la figure redevient Jì Jì : la dernière page du livre renvoie à celle d''avant.',
    Jugement = 'Wèi Jì est le passage qui n''est pas encore fait, et il promet le succès. Le petit renard, presque arrivé sur l''autre rive, se mouille la queue : dans ce cas rien n''est profitable. Le consultant touche au but, et c''est précisément le moment de ne pas relâcher l''effort.',
    CommentDecision = 'Le désordre est complet, mais chaque élément a son répondant : tout est en place pour que l''ordre naisse. Le feu et l''eau ne se rencontrent pas encore ; il faut les rapprocher avec discernement. La figure conclut la suite sur une ouverture et non sur une fin, comme le printemps suit l''hiver. Le consultant traverse une transition : qu''il avance avec attention, une chose après l''autre.',
    Image = 'Le feu au-dessus de l''eau, chacun dans sa région. Le sage distingue soigneusement les choses et place chacune là où elle peut agir. Faire le tri, c''est préparer le moment où tout se met à concorder.',
    T1_6 = 'On se mouille la queue : humiliation. Partir avant de connaître la profondeur de l''eau, c''est vouloir aller plus vite que le temps.',
    T2_9 = 'On freine ses roues, et persévérer est heureux. Votre force est utile à condition de patienter ; la retenue est ici une vertu active.',
    T3_6 = 'Avant l''achèvement, attaquer est malheureux ; il est pourtant bon de franchir le grand fleuve. Vous manquez de forces pour trancher seul ; traversez en vous associant à d''autres.',
    T4_9 = 'La constance est heureuse, les regrets disparaissent. Avec la force de l''ébranlement, on soumet le pays des démons, et au bout de trois ans un grand fief en est la récompense. C''est le temps du combat décisif, mené jusqu''au bout.',
    T5_6 = 'Persévérer est heureux, sans regret. La clarté de l''homme de bien est vraie et rayonne ; la confiance qu''il inspire garantit le succès.',
    T6_9 = 'On boit du vin en toute confiance, sans faute. Mais si l''on se trempe la tête, on perd ce qu''on avait gagné : fêtez l''approche du succès sans perdre la tête.'
WHERE num = 64;
